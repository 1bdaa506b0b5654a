#pragma once
// A table under test: a manual clock, a scratch working directory, recorded sounds, and seats
// whose actions follow a script. Every seat's action goes through ScriptedAct, which applies the
// scripted code the way the human's button would and records what the table asked.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "base/Clock.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"
#include "tablemodel/GameParams.h"
#include "table/TableActions.h"
#include "table/TheGame.h"

struct ActRecord {
  int32_t seat;
  int32_t index;
  int32_t highest;
  int32_t code;      // the code the table passed (the limit flag for a computer)
  int32_t raises;    // the table's raise count at that moment
  bool isHuman;
  int32_t result;    // the final action code
};

// Applies `code` for any seat the way the human's buttons would at their first amount: a raise
// to twice the highest bet, and with nothing bet a bet of one stake.
int32_t ActAsTheButtonsWould(Player& player, int32_t highest, int32_t stake, int32_t code, int32_t activeCount,
                             bool hurried, TableState& table, int32_t index, const GameParams& params);

class TableTest : public ::testing::Test {
 protected:
  TableTest();
  ~TableTest() override;

  // A fresh table of the kind, betting type and size; seeded so that every run deals alike.
  TheGame& MakeTable(GameKind kind, int players, int32_t betType = 0, uint32_t seed = 7);
  // Presses the human's scripted button when it is his turn, moves time on and runs one frame.
  void Frame();
  // Frames until `done` holds (true) or the limit runs out (false).
  template <typename Done>
  bool RunUntil(Done done, int limit = 5000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // From between hands to the first betting round of a new hand.
  void DealHand();
  int IndexOfSeat(int32_t seatNumber) const;
  Player& Human();

  ScopedTempDir dir;
  ManualClock clock;
  ScopedClock clockScope{clock};
  SoundLog sounds;
  ScopedTableAction scripted;
  GameParams params;
  std::unique_ptr<Screen> screen;
  TheGame* game = nullptr;
  const char* humanButton = "Call";

 public:
  // The script: computers use the front of computerCodes (then computerDefault); the human's
  // code comes from the button he pressed.
  static std::deque<int32_t> computerCodes;
  static int32_t computerDefault;
  static std::vector<ActRecord> acts;
};
