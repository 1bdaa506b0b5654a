#include "menus/MakeGameMenu.h"

#include "MainMenuFixture.h"
#include "menus/StatisticsFigures.h"
#include "profile/GamesRecord.h"
#include "settings/PlayerSettings.h"

namespace {

using MakeGameMenuTest = MenuTest;

TEST_F(MakeGameMenuTest, MoneyLimitsTheOfferedStakes) {
  struct Case {
    int32_t money;
    bool startMoney1;
    int betSizesEnabled;  // BetSize0 .. BetSize(n-1) enabled, the rest disabled
  };
  for (Case c : {Case{4999, false, 1}, Case{5000, false, 2}, Case{10000, true, 3}, Case{100000, true, 5}}) {
    SCOPED_TRACE(c.money);
    SetMoney(c.money);
    MakeGameMenu panel;
    EXPECT_TRUE(panel.Buttons.IsEnabled("GameParam.startmoney0"));
    EXPECT_EQ(panel.Buttons.IsEnabled("GameParam.startmoney1"), c.startMoney1);
    for (int i = 0; i < BetSizeCount; ++i)
      EXPECT_EQ(panel.Buttons.IsEnabled("BetSize" + std::to_string(i)), i < c.betSizesEnabled) << i;
  }
}

// What the money cannot pay for is drawn greyed, unlike the choices it can, and a line says why
// with the money in it; a profile that pays for everything gets no line.
TEST_F(MakeGameMenuTest, WhatTheMoneyCannotPayIsGreyedAndTheLineSaysWhy) {
  SetMoney(3000);
  MakeGameMenu panel;
  panel.Update();
  const ScreenButton& payable = panel.Buttons.Button("BetSize1");  // 50: needs 5000
  const ScreenButton& refused = panel.Buttons.Button("GameParam.startmoney1");
  EXPECT_FALSE(panel.Buttons.IsEnabled("BetSize1"));
  EXPECT_EQ(payable.textColor, refused.textColor);
  EXPECT_NE(refused.textColor, panel.Buttons.Button("NumPlayers0").textColor) << "not the colour of a free choice";
  EXPECT_NE(refused.hoverTextColor, panel.Buttons.Button("NumPlayers0").hoverTextColor);
  EXPECT_NE(panel.BankrollNote().find("$3000"), std::string::npos) << panel.BankrollNote();

  SetMoney(100000);
  MakeGameMenu rich;
  EXPECT_EQ(rich.BankrollNote(), "");
}

TEST_F(MakeGameMenuTest, StoredStakesTheMoneyCannotPayFallBackToTheSmallest) {
  struct Case {
    int32_t money;
    int32_t betSizeIndex, startMoneyIndex;
    int32_t expectedBetSize, expectedStartMoney;
  };
  for (Case c : {Case{10000, 3, 1, 0, 1}, Case{10000, 2, 0, 2, 0}, Case{5000, 1, 1, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.money << " " << c.betSizeIndex << " " << c.startMoneyIndex);
    SetMoney(c.money);
    TheProfileStore().params.betSizeIndex = c.betSizeIndex;
    TheProfileStore().params.startMoneyIndex = c.startMoneyIndex;
    MakeGameMenu panel;
    EXPECT_EQ(panel.Params().betSizeIndex, c.expectedBetSize);
    EXPECT_EQ(panel.Params().startMoneyIndex, c.expectedStartMoney);
  }
}

TEST_F(MakeGameMenuTest, RaisesStayBetweenFiveAndTen) {
  struct Case {
    int32_t start;
    const char* button;
    int32_t expected;
  };
  for (Case c : {Case{10, "RaisePlus", 10}, Case{9, "RaisePlus", 10}, Case{5, "RaiseMinus", 5},
                 Case{6, "RaiseMinus", 5}}) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.button);
    TheProfileStore().params.maxRaises = c.start;
    MakeGameMenu panel;
    panel.Buttons.Press(c.button);
    panel.Update();
    EXPECT_EQ(panel.Params().maxRaises, c.expected);
  }
}

TEST_F(MakeGameMenuTest, ChoiceButtonsSetTheirRowAndShowTheChoice) {
  SetMoney(100000);
  MakeGameMenu panel;
  panel.Update();
  EXPECT_EQ(panel.Buttons.Button("NumPlayers6").textColor, MakeColor(239, 217, 28, 255));

  for (const char* button : {"Game3", "BetType1", "GameParam.startmoney1", "BetSize4", "NumPlayers0"}) {
    panel.Buttons.Press(button);
    panel.Update();
  }
  EXPECT_EQ(panel.Params().kind, StudKind);
  EXPECT_EQ(panel.Params().betType, 1);
  EXPECT_EQ(panel.Params().startMoneyIndex, 1);
  EXPECT_EQ(panel.Params().betSizeIndex, 4);
  EXPECT_EQ(panel.Params().playersIndex, 0);
  // Colours follow the choice from the next frame on.
  EXPECT_EQ(panel.Buttons.Button("NumPlayers6").textColor, OpaqueWhite);
  panel.Update();
  EXPECT_EQ(panel.Buttons.Button("NumPlayers0").textColor, MakeColor(239, 217, 28, 255));
  EXPECT_EQ(panel.Buttons.Button("NumPlayers6").textColor, OpaqueWhite);
  EXPECT_EQ(panel.Buttons.Button("NumPlayers6").hoverTextColor, MakeColor(255, 255, 255, 100));
  // Nothing reaches the store before "Start".
  EXPECT_EQ(TheProfileStore().params, GameParams{});
}

TEST_F(MakeGameMenuTest, OverlapOfTheVariantPicturesGoesToTheLaterOne) {
  TheProfileStore().params.kind = OmahaKind;
  MakeGameMenu panel;
  Click(panel, 280, 150);
  panel.Update();
  EXPECT_EQ(panel.Params().kind, HoldemKind);
}

TEST_F(MakeGameMenuTest, PlayerCountButtonsShowTwoToEight) {
  MakeGameMenu panel;
  for (int k = 0; k < PlayerChoiceCount; ++k)
    EXPECT_EQ(panel.Buttons.Button("NumPlayers" + std::to_string(k)).caption, " " + std::to_string(k + 2) + " ");
  EXPECT_EQ(panel.Buttons.Button("GameParam.startmoney1").caption, "   10000   ");
  EXPECT_EQ(panel.Buttons.Button("BetSize2").caption, "  100  ");

  // Each button of a row stands its own width to the right of the one before (the first one its
  // own width in from the row's start).
  int previousX = 45;
  for (int i = 0; i < BetSizeCount; ++i) {
    const ScreenButton& button = panel.Buttons.Button("BetSize" + std::to_string(i));
    ASSERT_GT(button.right - button.x, 0);
    EXPECT_EQ(button.x - previousX, button.right - button.x) << i;
    previousX = button.x;
  }
}

TEST_F(MakeGameMenuTest, StartStoresTheParametersAndAsksForATable) {
  ProfileStore& store = TheProfileStore();
  store.savedGame = true;
  // A game in progress as a table can leave it: the human's seat and a stake.
  Player human;
  human.seat = HumanSeat;
  human.maxCards = 2;
  store.savedTable.players = {human};
  store.savedTable.stake = 10;
  SaveProfile();
  ASSERT_TRUE(Reloaded().savedGame);

  MakeGameMenu panel;
  for (const char* button : {"Game1", "BetType1", "NumPlayers3", "RaisePlus"}) {
    panel.Buttons.Press(button);
    panel.Update();
  }
  EXPECT_FALSE(Requests().startTable);
  panel.Buttons.Press("Start");
  panel.Update();
  // The game in progress is given up only once the player says so.
  ASSERT_TRUE(panel.DialogOpen());
  panel.Dialog()->Buttons.Press("YES");
  panel.Update();

  EXPECT_FALSE(panel.DialogOpen());
  EXPECT_TRUE(Requests().startTable);
  EXPECT_FALSE(store.savedGame);
  EXPECT_EQ(store.params, panel.Params());
  EXPECT_EQ(store.params.kind, OmahaKind);
  EXPECT_EQ(store.params.playersIndex, 3);
  EXPECT_EQ(store.params.maxRaises, 9);
  ProfileStore onDisk = Reloaded();
  EXPECT_FALSE(onDisk.savedGame);
  EXPECT_EQ(onDisk.params, panel.Params());
}

// "Start" while the profile has a game to continue asks first, naming the chips the player has
// at that table; Escape (or "NO") keeps the game and its money, Return (or "YES") gives it up.
// Without such a game (none, or one that has ended) "Start" starts at once.
TEST_F(MakeGameMenuTest, StartAsksBeforeAGameInProgressIsGivenUp) {
  struct Case {
    const char* what;
    bool saved;
    int32_t result;
    int key;  // the answer: a key, or 0 when no question must come
    bool started;
  } cases[] = {
      {"Escape keeps the game", true, GameRunning, VKey::Escape, false},
      {"Return gives it up", true, GameRunning, VKey::Return, true},
      {"no saved game", false, GameRunning, 0, true},
      {"a finished game", true, GameLost, 0, true},
  };
  for (const Case& c : cases) {
    ResetScreenRequests();
    ProfileStore& store = TheProfileStore();
    Player human;
    human.seat = HumanSeat;
    human.maxCards = 2;
    human.money = 535;
    human.bet = 20;
    store.savedTable = TableState();
    store.savedTable.players = {human};
    store.savedTable.stake = 10;
    store.savedTable.result = c.result;
    store.savedGame = c.saved;
    SaveProfile();

    MakeGameMenu panel;
    panel.Buttons.Press("Start");
    panel.Update();
    ASSERT_EQ(panel.DialogOpen(), c.key != 0) << c.what;
    if (c.key != 0) {
      EXPECT_NE(panel.Dialog()->Question().find("$555"), std::string::npos) << panel.Dialog()->Question();
      EXPECT_FALSE(Requests().startTable) << c.what;
      panel.HandleMessage(Msg::KeyDown, MessageParam(c.key), 1);
      panel.Update();
      EXPECT_FALSE(panel.DialogOpen()) << c.what;
    }
    EXPECT_EQ(Requests().startTable, c.started) << c.what;
    EXPECT_EQ(Reloaded().savedGame, c.saved && !c.started) << c.what;
    if (!c.started) {
      EXPECT_EQ(Reloaded().savedTable.players.front().money, 535) << c.what;
    }
  }
  ResetScreenRequests();
}

}  // namespace

namespace {

// The opponents' level: shown as chosen in settings.ini, changed by its buttons, kept for the
// next game when it starts.
TEST_F(MakeGameMenuTest, OpponentsChoiceGoesToTheSettingsWhenTheGameStarts) {
  for (OpponentLevel start : {OpponentLevel::Classic, OpponentLevel::Strong}) {
    PlayerSettings settings;
    settings.opponents = start;
    SetCurrentSettings(settings);
    MakeGameMenu panel;
    panel.Update();
    const int shown = start == OpponentLevel::Strong ? 1 : 0;
    EXPECT_EQ(panel.OpponentChoice(), shown);
    EXPECT_EQ(panel.Buttons.Button("Opponents" + std::to_string(shown)).textColor, MakeColor(239, 217, 28, 255));
    const int other = 1 - shown;
    panel.Buttons.Press("Opponents" + std::to_string(other));
    panel.Update();
    EXPECT_EQ(CurrentSettings().opponents, start) << "nothing is kept before Start";
    panel.Buttons.Press("Start");
    panel.Update();
    const OpponentLevel chosen = other == 1 ? OpponentLevel::Strong : OpponentLevel::Classic;
    EXPECT_EQ(CurrentSettings().opponents, chosen);
    SetCurrentSettings(PlayerSettings{});
    LoadSettings();
    EXPECT_EQ(CurrentSettings().opponents, chosen) << "settings.ini holds it";
    ResetScreenRequests();
  }
  SetCurrentSettings(PlayerSettings{});
}

}  // namespace

namespace {

// A game given up for a new one is recorded as abandoned with the player's chips at its table, and
// the statistics count it apart from the games played to their end.
TEST_F(MakeGameMenuTest, AGivenUpGameIsRecordedAsAbandonedWithItsChips) {
  ProfileStore& store = TheProfileStore();
  Player human;
  human.seat = HumanSeat;
  human.maxCards = 2;
  human.money = 535;
  human.bet = 20;
  store.savedTable = TableState();
  store.savedTable.players = {human};
  store.savedTable.stake = 10;
  store.savedTable.handsAtStake = 3;
  store.savedGame = true;
  SaveProfile();

  MakeGameMenu panel;
  panel.Buttons.Press("Start");
  panel.Update();
  ASSERT_TRUE(panel.DialogOpen());
  panel.HandleMessage(Msg::KeyDown, MessageParam(VKey::Return), 1);
  panel.Update();
  const GamesRecord record = ReadGamesRecord(GamesRecordPathOf("Alice"));
  ASSERT_EQ(record.games.size(), 1u);
  EXPECT_TRUE(record.games[0].abandoned);
  EXPECT_FALSE(record.games[0].won);
  EXPECT_EQ(record.games[0].chipsLeft, 555);
  EXPECT_EQ(record.games[0].hands, 3);
  const PlayerFigures figures = FiguresOf(record);
  EXPECT_EQ(figures.abandoned, 1);
  EXPECT_EQ(figures.overall.games, 0);
  EXPECT_EQ(Reloaded().currentProfile.gamesPlayed, 0) << "the profile file's counts keep their meaning";
  ResetScreenRequests();
}

}  // namespace
