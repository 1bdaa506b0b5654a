// The profile's money through the real program: a second, poorer profile made in the menu is
// offered only the games it can pay for, and a game finished by closing the window is not offered
// to be continued when the program starts again.
#include "menus/ContinueGameMenu.h"
#include "menus/MainMenu.h"
#include "menus/MakeGameMenu.h"
#include "menus/MakeNewProfileMenu.h"
#include "menus/ProfileMenu.h"
#include "profile/ProfileStore.h"
#include "support/GameDriver.h"
#include "table/TheGame.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

void ClickButton(GameDriver& game, Screen& screen, const std::string& name) {
  const ScreenButton& b = screen.Buttons.Button(name);
  game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
  game.Frames(2);
}

MainMenu* Menu() { return dynamic_cast<MainMenu*>(CurrentScreen.get()); }
TheGame* Table() { return dynamic_cast<TheGame*>(CurrentScreen.get()); }

// The profile files of the game's working directory, to carry them over to the next start.
std::map<std::string, std::string> ProfileFiles() {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator("Data/Profiles")) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

void WriteProfileFiles(const std::map<std::string, std::string>& files) {
  fs::create_directories("Data/Profiles");
  for (const auto& [name, bytes] : files) std::ofstream("Data/Profiles/" + name, std::ios::binary) << bytes;
}

// A profile on disk before the program starts: 50,000 and the dearest game it can pay chosen last
// time (10,000 start money, a bet size of 500).
void RichProfileOnDisk() {
  ResetProfileStore();
  ASSERT_TRUE(CreateProfile("Rich"));
  Profile rich = TheProfileStore().currentProfile;
  rich.money = 50000;
  StoreCurrentProfile(rich);
  TheProfileStore().params.startMoneyIndex = 1;
  TheProfileStore().params.betSizeIndex = 3;
  SaveProfile();
  ResetProfileStore();
}

TEST(ProfileMoneyEndToEndTest, ASecondPoorerProfileIsOfferedWhatItCanPay) {
  auto game = std::make_unique<GameDriver>();
  RichProfileOnDisk();
  ASSERT_EQ(game->Start(), 0);
  game->Frames(2);
  ASSERT_NE(Menu(), nullptr);
  MakeGameMenu* panel = Menu()->NewGamePanel();
  ASSERT_EQ(panel->Params().startMoneyIndex, 1) << "the rich profile's own choice";
  ASSERT_EQ(panel->Params().betSizeIndex, 3);
  ASSERT_TRUE(panel->Buttons.IsEnabled("BetSize3"));

  ClickButton(*game, *Menu(), "Profile");
  ClickButton(*game, *Menu()->ProfilePanel(), "New");
  ASSERT_TRUE(Menu()->NameDialogOpen());
  game->Type("Poor");
  game->Frames(2);
  ClickButton(*game, *Menu()->NameDialog(), "YES");
  ASSERT_FALSE(Menu()->NameDialogOpen());
  ASSERT_EQ(TheProfileStore().currentProfile.name, "Poor");
  ASSERT_EQ(TheProfileStore().currentProfile.money, NewProfileMoney);

  ClickButton(*game, *Menu(), "NewGame");
  panel = Menu()->NewGamePanel();
  ASSERT_EQ(Menu()->OpenPanel(), static_cast<Screen*>(panel));
  EXPECT_EQ(panel->Params().startMoneyIndex, 0);
  EXPECT_EQ(panel->Params().betSizeIndex, 0);
  EXPECT_FALSE(panel->Buttons.IsEnabled("GameParam.startmoney1"));
  EXPECT_TRUE(panel->Buttons.IsEnabled("BetSize1"));
  for (const char* dear : {"BetSize2", "BetSize3", "BetSize4"}) EXPECT_FALSE(panel->Buttons.IsEnabled(dear)) << dear;
  // Clicking a choice it cannot pay for changes nothing.
  ClickButton(*game, *panel, "GameParam.startmoney1");
  EXPECT_EQ(panel->Params().startMoneyIndex, 0);

  ClickButton(*game, *panel, "Start");
  game->Frames(2);
  ASSERT_NE(Table(), nullptr);
  EXPECT_EQ(TheProfileStore().currentProfile.money, NewProfileMoney - 1000);
  EXPECT_EQ(Table()->table.stake, 10);
  RequestStop(true);
  EXPECT_EQ(game->Finish(), 0);
}

TEST(ProfileMoneyEndToEndTest, AGameFinishedByClosingTheWindowIsNotContinued) {
  auto game = std::make_unique<GameDriver>();
  ASSERT_EQ(game->Start(), 0);
  game->Frames(2);
  ASSERT_TRUE(Menu() && Menu()->NameDialogOpen());
  game->Type("Ann");
  game->Frames(2);
  ClickButton(*game, *Menu()->NameDialog(), "YES");
  ClickButton(*game, *Menu()->OpenPanel(), "Start");
  game->Frames(2);
  ASSERT_NE(Table(), nullptr);
  ClickButton(*game, *Table(), "Deal");
  game->Frames(600);
  ASSERT_NE(Table(), nullptr);

  // The other seats lose everything to the player; the game ends at the next hand's check.
  TheGame& table = *Table();
  for (int i = 0; i < 20000 && table.table.phase != 0; ++i) {
    if (table.Buttons.IsEnabled("Call") && table.Buttons.Button("Call").visible) ClickButton(*game, table, "Call");
    game->Frames(1);
  }
  ASSERT_EQ(table.table.phase, 0) << "the hand ended";
  int32_t chips = 0;
  for (Player& seat : table.table.players) {
    chips += seat.money;
    seat.money = 0;
  }
  for (Player& seat : table.table.players)
    if (seat.IsHuman()) seat.money = chips;
  for (int i = 0; i < 600 && table.table.phase != table.GameOverPhase(); ++i) game->Frames(1);
  ASSERT_EQ(table.table.phase, table.GameOverPhase());
  ASSERT_EQ(table.table.result, GameWon);
  const int32_t moneyWon = TheProfileStore().currentProfile.money;
  EXPECT_EQ(moneyWon, NewProfileMoney - 1000 + PlayerCount(table.Params()) * 1000) << "every chip of the table";

  game->CloseWindow();
  game->Frames(2);
  EXPECT_FALSE(game->Running());
  EXPECT_EQ(game->Finish(), 0);
  const std::map<std::string, std::string> files = ProfileFiles();
  game.reset();

  game = std::make_unique<GameDriver>();
  WriteProfileFiles(files);
  ASSERT_EQ(game->Start(), 0);
  game->Frames(2);
  ASSERT_NE(Menu(), nullptr);
  EXPECT_EQ(TheProfileStore().currentProfile.name, "Ann");
  EXPECT_EQ(TheProfileStore().currentProfile.money, moneyWon);
  EXPECT_EQ(TheProfileStore().currentProfile.gamesWon, 1);
  EXPECT_FALSE(Menu()->Buttons.IsEnabled("ContinueGame")) << "Continue is not offered";
  EXPECT_EQ(Menu()->Buttons.Button("ContinueGame").textColor, Menu()->DisabledColor);
  EXPECT_NE(Menu()->OpenPanel(), static_cast<Screen*>(Menu()->ContinuePanel()));
  ClickButton(*game, *Menu(), "ContinueGame");
  EXPECT_NE(Menu(), nullptr) << "no table is started";
  EXPECT_EQ(TheProfileStore().currentProfile.money, moneyWon);
  RequestStop(true);
  EXPECT_EQ(game->Finish(), 0);
}

}  // namespace
