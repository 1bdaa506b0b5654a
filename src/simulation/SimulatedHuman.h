#pragma once
// The scripted players the simulator seats in the human's place, to measure the computer players
// against fixed ways of playing. Each one presses the table's buttons as a user would, on the
// human's turn only.
#include <optional>
#include <string>

class TheGame;

enum class HumanStrategy {
  Random,           // folds, calls, raises and changes the raise amount at random (the default)
  AlwaysCall,       // calls or checks every time
  AlwaysRaise,      // raises every time it may, all-in in no-limit
  MinimumRaise,     // raises the smallest amount every time it may
  TightAggressive,  // plays by the game's own estimate for its seat (below)
  Copy,             // decides as a classic computer player does
  Strong,           // decides as a strong computer player does (a strong seat in the human's place)
};

// The spellings of the simulator's "--human" option: random, always-call, always-raise,
// minimum-raise, tight-aggressive, copy (strong is not offered there).
const char* HumanStrategyName(HumanStrategy strategy);
std::optional<HumanStrategy> HumanStrategyFromName(const std::string& name);

// On the human's turn, presses what `strategy` chooses (Random is the caller's own). The
// tight-aggressive player estimates its chance as a computer does and, with k seats in the hand,
// raises (all-in in no-limit) when chance x k is at least 2 or the chance at least 0.75, makes a
// pot-sized raise when chance x k is at least 1.4, calls when the chance beats the price (what
// is to be called over the pot after calling), else checks or folds. A raise that is no longer
// allowed becomes a call. False when it is not the human's turn.
bool PressForStrategy(TheGame& game, HumanStrategy strategy);
