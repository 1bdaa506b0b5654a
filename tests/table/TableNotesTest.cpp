// The notes display's switch and its figures.
#include <gtest/gtest.h>

#include "ai/TableOpponents.h"
#include "base/Random.h"
#include "platform/Messages.h"
#include "profile/ProfileStore.h"
#include "settings/PlayerSettings.h"
#include "support/TempDir.h"
#include "table/TheGame.h"

namespace {

TEST(TableNotesTest, TheLineGivesHandsAndTheSharesInWholePercent) {
  SeatRecord fresh;
  EXPECT_EQ(SeatNotesLine(fresh), "-") << "nothing seen yet";
  SeatRecord seen;
  seen.hands = 12;
  seen.played = 4;        // 33%
  seen.raisedHands = 1;   // 8%
  seen.laterActs = 0;     // no decision after the first round yet
  EXPECT_EQ(SeatNotesLine(seen), "12 \xB7 33% \xB7 8% \xB7 0%");
  seen.laterActs = 8;
  seen.laterBets = 5;     // 62.5%, rounded
  EXPECT_EQ(SeatNotesLine(seen), "12 \xB7 33% \xB7 8% \xB7 63%");
}

TEST(TableNotesTest, TheKeyAndTheButtonSwitchTheNotesAndTheChoiceIsKept) {
  ScopedTempDir dir;
  SetCurrentSettings(PlayerSettings{});
  ResetProfileStore();
  CreateProfile("Vera");
  auto makeTable = [] {
    TheProfileStore().savedGame = false;
    SeedRandom(3);
    return MakeTableScreen(HoldemKind);
  };
  std::unique_ptr<Screen> screen = makeTable();
  TheGame& game = static_cast<TheGame&>(*screen);
  EXPECT_FALSE(game.NotesShown()) << "off at first";
  game.HandleMessage(Msg::KeyDown, 'N', 0);
  EXPECT_TRUE(game.NotesShown());
  EXPECT_NE(ReadTestFile("settings.ini").find("notes = on"), std::string::npos);
  screen = makeTable();
  TheGame& next = static_cast<TheGame&>(*screen);
  EXPECT_TRUE(next.NotesShown()) << "the next table remembers it";
  next.Buttons.Press("Notes");
  next.Update();
  EXPECT_FALSE(next.NotesShown());
  EXPECT_NE(ReadTestFile("settings.ini").find("notes = off"), std::string::npos);
  SetCurrentSettings(PlayerSettings{});
  ResetProfileStore();
}

}  // namespace
