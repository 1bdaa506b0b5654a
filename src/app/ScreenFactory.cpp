#include "app/ScreenFactory.h"

#include "help/Help.h"
#include "menus/MainMenu.h"
#include "profile/ProfileStore.h"
#include "replay/ReplayScreen.h"
#include "table/TheGame.h"

namespace {

// A build for trying the table starts there instead of at the main menu, with a profile made on
// the first start and the kind and betting chosen at build time.
std::unique_ptr<Screen> MakeTrialTable() {
  ProfileStore& store = TheProfileStore();
  if (store.profiles.empty()) CreateProfile("Player");
  if (!store.savedGame) {
    store.params.kind = POKER_START_AT_TABLE;
    store.params.betType = POKER_START_NO_LIMIT ? 1 : 0;
    if (store.currentProfile.money < StartMoney(store.params)) {
      Profile topUp = store.currentProfile;
      topUp.money = 5000;
      StoreCurrentProfile(topUp);
    }
    SaveProfile();
  }
  return MakeTableScreen(store.params.kind);
}

std::unique_ptr<Screen> MakeMainMenu() {
  if (POKER_START_AT_TABLE >= 0 && POKER_START_AT_TABLE <= 2) return MakeTrialTable();
  return MakeMainMenuScreen();
}

std::unique_ptr<Screen> MakeHelp() { return MakeHelpScreen(); }
std::unique_ptr<Screen> MakeTable(GameKind kind) { return MakeTableScreen(kind); }
std::unique_ptr<Screen> MakeReplay() { return MakeReplayScreen(); }

ScreenFactory Factory = DefaultScreenFactory();

}  // namespace

ScreenFactory DefaultScreenFactory() { return ScreenFactory{MakeMainMenu, MakeHelp, MakeTable, MakeReplay}; }

ScreenFactory& Screens() { return Factory; }
