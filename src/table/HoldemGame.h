#pragma once
// Texas Hold'em: blinds, two own cards, the flop, the turn and the river, each followed by a
// betting round. Omaha plays the same flow with four own cards.
//
// Phases: 0 between hands, 1 new hand, 2 blinds and own cards, 3 flop, 4 turn, 5 river,
// 6 showdown, 7 game over.
#include "table/TheGame.h"

class HoldemGame : public TheGame {
 public:
  static constexpr int32_t BetweenHands = 0;
  static constexpr int32_t NewHand = 1;
  static constexpr int32_t Blinds = 2;
  static constexpr int32_t Flop = 3;
  static constexpr int32_t Turn = 4;
  static constexpr int32_t River = 5;
  static constexpr int32_t Showdown = 6;
  static constexpr int32_t GameOver = 7;

  int Update() override;
  int32_t ShowdownPhase() const override { return Showdown; }
  int32_t GameOverPhase() const override { return GameOver; }

  // One step of the hand flow; waits while a round is open or stepTimer runs.
  void StepHand();

 private:
  void RunPhase();
  void StartHand();
  void PostBlindsAndDeal();
  void DealFlop();
  void DealStreet();
  void DealCommunityCard(double delay);
};

// A saved game is checked against this numbering before a table continues it.
static_assert(HoldemGame::GameOver == GameOverPhaseOf(HoldemKind) && GameOverPhaseOf(OmahaKind) == HoldemGame::GameOver);
