#include "table/TableProfile.h"

#include "base/Log.h"
#include "profile/ProfileStore.h"

GameParams TableParams() { return TheProfileStore().params; }

std::string HumanProfileName() { return TheProfileStore().currentProfile.name; }

bool TakeSavedTable(TableState& table) {
  ProfileStore& store = TheProfileStore();
  if (!HasGameToContinue(store)) return false;
  table = store.savedTable;
  return true;
}

bool ChargeStartMoney(int32_t amount) {
  ProfileStore& store = TheProfileStore();
  if (store.profiles.empty()) return true;
  Profile profile = store.currentProfile;
  if (profile.money < amount) {
    Log::Writef("The profile cannot pay the start money of %i; no game started", int(amount));
    return false;
  }
  profile.money -= amount;
  StoreCurrentProfile(profile);
  return true;
}

void SaveTableInProgress(const TableState& table) { SaveGameInProgress(table); }

void ForgetFinishedGame() {
  TheProfileStore().savedGame = false;
  SaveProfile();
}

void RecordGameEnd(bool won, int32_t winnings) {
  Profile profile = TheProfileStore().currentProfile;
  ++profile.gamesPlayed;
  if (won) {
    ++profile.gamesWon;
    profile.money += winnings;
  }
  StoreCurrentProfile(profile);
  TheProfileStore().savedGame = false;
  SaveProfile();
}
