#pragma once
// Seven Card Stud: antes, two cards down and one up, the lowest up card brings in, then three more
// up cards and a last one down, with a betting round after each; no blinds, no dealer.
//
// Phases: 0 between hands, 1 new hand (antes and the first three cards), 2 bring-in, 3 fourth
// street, 4 fifth, 5 sixth, 6 seventh, 7 showdown, 8 game over.
//
// When the deck cannot give every seat still in the hand its seventh-street card (eight seats,
// none folded), one community card is dealt face up instead and every seat in the hand plays it.
#include "table/TheGame.h"

class SevenCardStudGame : public TheGame {
 public:
  static constexpr int32_t BetweenHands = 0;
  static constexpr int32_t NewHand = 1;
  static constexpr int32_t BringIn = 2;
  static constexpr int32_t FourthStreet = 3;
  static constexpr int32_t SeventhStreet = 6;
  static constexpr int32_t Showdown = 7;
  static constexpr int32_t GameOver = 8;

  int Update() override;
  int32_t ShowdownPhase() const override { return Showdown; }
  int32_t GameOverPhase() const override { return GameOver; }

  // One step of the hand flow; also waits for every seat's cards to land.
  void StepHand();
  // Index of the seat whose up card (its third card) is lowest, the lower suit code on equal
  // ranks, the first such seat in turn order; 0 with no seats.
  int32_t FindBringIn() const;
  // Index of the first seat whose up cards (the cards after the first two, without a seventh)
  // make the best hand.
  int32_t FindFirstToAct() const;

 private:
  void RunPhase();
  void StartHand();
  void PostAntes();
  void DealOpeningCards();
  void PostBringIn();
  void DealStreet();
  void DealCommunityCard();
};

// A saved game is checked against this numbering before a table continues it.
static_assert(SevenCardStudGame::GameOver == GameOverPhaseOf(StudKind));
