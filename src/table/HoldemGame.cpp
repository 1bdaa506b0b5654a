#include "table/HoldemGame.h"

#include "handhistory/HandHistory.h"
#include "table/TableProfile.h"

int HoldemGame::Update() {
  if (!BeginFrame()) return 1;
  StepHand();
  StepBetting();
  SaveIfDue();
  return 1;
}

void HoldemGame::StepHand() {
  if (table.bettingOpen || !StepTimerDue()) return;
  const bool wasOpen = table.bettingOpen;
  if (table.phase != BetweenHands) CollectBets();
  table.passes = 0;
  raiseAmount = 0;
  hurry = false;
  RunPhase();
  // The flop takes longer to look at than the other streets.
  WaitAfterOpening(wasOpen, Turn);
}

void HoldemGame::RunPhase() {
  switch (table.phase) {
    case BetweenHands: StepBetweenHands(); break;
    case NewHand: StartHand(); break;
    case Blinds: PostBlindsAndDeal(); break;
    case Flop: DealFlop(); break;
    case Turn:
    case River: DealStreet(); break;
    case Showdown: StepShowdown(); break;
    default: break;
  }
}

// Stake, broke seats, the dealer moves on by one seat, a new deck and the markers; afterwards the
// order is small blind, big blind, the others, the dealer last (heads-up: big blind, dealer).
void HoldemGame::StartHand() {
  GrowStake();
  RemoveBrokeSeats();
  if (table.result != GameRunning || table.players.size() < 2) {
    table.phase = BetweenHands;
    return;
  }
  RotateLeft(1);
  table.deck.Build();
  table.board.ResetForHand();
  table.pot.Reset();
  table.raises = 1;
  const bool headsUp = table.players.size() < 3;
  for (Player& seat : table.players) seat.ResetForHand();
  table.players[0].dealer = true;
  // Card-room rules: heads-up the dealer posts the small blind.
  table.players[0].smallBlind = headsUp && CardRoomRules(params);
  table.players[1].bigBlind = headsUp;
  table.players[1].smallBlind = !headsUp;
  if (!headsUp) table.players[2].bigBlind = true;
  SpeakTheLanguageOfNow();
  TheHandHistory().HandStarted(table, params);
  table.phase = Blinds;
  table.current = 0;
  RotateLeft(1);
  table.closer = int32_t(table.players.size());
}

void HoldemGame::PostBlindsAndDeal() {
  std::vector<Player>& seats = table.players;
  const bool headsUp = seats.size() < 3;
  if (headsUp && CardRoomRules(params)) {
    // The order is big blind, dealer: the dealer posts the small blind and acts first.
    seats[1].PostTo(table.stake / 2);
    seats[0].PostTo(table.stake);
    TheHandHistory().Posted(seats[1], ForcedBet::SmallBlind);
    TheHandHistory().Posted(seats[0], ForcedBet::BigBlind);
    if (seats[1].action == ActionAllIn) table.pot.AddSidePot(seats[1].bet);
  } else if (headsUp) {
    seats[0].PostTo(table.stake);
    TheHandHistory().Posted(seats[0], ForcedBet::BigBlind);
  } else {
    seats[0].PostTo(table.stake / 2);
    seats[1].PostTo(table.stake);
    TheHandHistory().Posted(seats[0], ForcedBet::SmallBlind);
    TheHandHistory().Posted(seats[1], ForcedBet::BigBlind);
    if (seats[0].action == ActionAllIn) table.pot.AddSidePot(seats[0].bet);
  }
  Player& bigBlind = seats[headsUp ? 0 : 1];
  if (bigBlind.action == ActionAllIn) table.pot.AddSidePot(bigBlind.bet);
  const int rounds = OwnCardCount(params);
  int dealt = 0;
  for (int round = 0; round < rounds; ++round)
    for (Player& seat : seats) {
      if (seat.folded || table.deck.Empty()) continue;
      seat.AddCard(table.deck.TakeTop(), seat.IsHuman(), dealt++ / 3.0);
    }
  TheHandHistory().StreetDealt(table);
  // Card-room rules: the big blind is the round's first bet.
  if (CardRoomRules(params)) table.raises = 1;
  table.current = table.closer = headsUp ? 1 : 2;
  table.phase = Flop;
  table.bettingOpen = true;
}

void HoldemGame::DealCommunityCard(double delay) {
  if (table.deck.Empty()) return;
  Card card = table.deck.TakeTop();
  table.board.AddCard(card, true, delay);
  for (Player& seat : table.players)
    if (!seat.folded) seat.AddBoardCard(card);
}

void HoldemGame::DealFlop() {
  for (int k = 0; k < 3; ++k) DealCommunityCard(k * 0.5);
  TheHandHistory().StreetDealt(table);
  table.phase = Turn;
  table.closer = 0;
  table.bettingOpen = true;
}

void HoldemGame::DealStreet() {
  DealCommunityCard(0);
  TheHandHistory().StreetDealt(table);
  ++table.phase;
  table.closer = 0;
  table.bettingOpen = true;
}
