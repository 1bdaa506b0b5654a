#include "table/SevenCardStudGame.h"

#include <algorithm>

#include "cards/HandEvaluator.h"
#include "cards/HandMask.h"
#include "handhistory/HandHistory.h"
#include "tablemodel/BettingRules.h"

int SevenCardStudGame::Update() {
  if (!BeginFrame()) return 1;
  StepHand();
  StepBetting();
  SaveIfDue();
  return 1;
}

void SevenCardStudGame::StepHand() {
  if (table.bettingOpen || !StepTimerDue()) return;
  for (const Player& seat : table.players)
    if (!seat.AnimationsDone()) return;
  const bool wasOpen = table.bettingOpen;
  // House rules: the antes stay in the seats' bets through the bring-in and the first round. The
  // card-room rules collect them before the bring-in, so the round's bets are its own.
  if (table.phase != BetweenHands && (table.phase != BringIn || CardRoomRules(params))) CollectBets();
  table.passes = 0;
  raiseAmount = 0;
  hurry = false;
  RunPhase();
  WaitAfterOpening(wasOpen, FourthStreet);
}

void SevenCardStudGame::RunPhase() {
  switch (table.phase) {
    case BetweenHands: StepBetweenHands(); break;
    case NewHand: StartHand(); break;
    case BringIn: PostBringIn(); break;
    case 3:
    case 4:
    case 5:
    case SeventhStreet: DealStreet(); break;
    case Showdown: StepShowdown(); break;
    default: break;
  }
}

void SevenCardStudGame::StartHand() {
  GrowStake();
  RemoveBrokeSeats();
  if (table.result != GameRunning || table.players.size() < 2) {
    table.phase = BetweenHands;
    return;
  }
  table.deck.Build();
  table.board.ResetForHand();
  table.pot.Reset();
  // No collection comes before the first round, so the bring-in is its first bet.
  table.raises = 1;
  for (Player& seat : table.players) seat.ResetForHand();
  table.current = 0;
  table.closer = int32_t(table.players.size());
  SpeakTheLanguageOfNow();
  TheHandHistory().HandStarted(table, params);
  PostAntes();
  DealOpeningCards();
  table.phase = BringIn;
}

void SevenCardStudGame::PostAntes() {
  const int32_t ante = CardRoomRules(params) ? CardRoomAnte(table.stake) : table.stake;
  for (Player& seat : table.players) {
    seat.PostTo(ante);
    TheHandHistory().Posted(seat, ForcedBet::Ante);
    if (seat.action == ActionAllIn) table.pot.AddSidePot(seat.bet);
  }
}

// Two cards down (the human sees his, dimmed) and one up.
void SevenCardStudGame::DealOpeningCards() {
  int dealt = 0;
  for (int round = 0; round < 3; ++round)
    for (Player& seat : table.players) {
      if (seat.folded || table.deck.Empty()) continue;
      const bool hidden = round < 2;
      seat.AddCard(table.deck.TakeTop(), !hidden || seat.IsHuman(), dealt++ / 3.0);
      if (hidden && seat.IsHuman()) seat.cards.back().dimmed = true;
    }
}

// Third street goes into the hand history once its cards lie on the table, before the bring-in.
void SevenCardStudGame::PostBringIn() {
  TheHandHistory().StreetDealt(table);
  RotateLeft(size_t(FindBringIn()));
  Player& bringIn = table.players[0];
  const bool cardRoom = CardRoomRules(params);
  bringIn.PostTo(cardRoom ? CardRoomBringIn(table.stake) : 2 * table.stake);
  TheHandHistory().Posted(bringIn, ForcedBet::BringIn);
  if (bringIn.action == ActionAllIn) table.pot.AddSidePot(bringIn.bet);
  // Card-room rules: the bring-in has acted; it acts again only when someone completes or raises,
  // and a completion is a full bet that lets it raise.
  if (cardRoom) table.round.MarkActed(bringIn.seat, 0);
  RotateLeft(1);
  table.current = 0;
  table.closer = 0;
  table.phase = FourthStreet;
  table.bettingOpen = true;
}

void SevenCardStudGame::DealStreet() {
  const bool lastCard = table.phase == SeventhStreet;
  const auto inHand = std::count_if(table.players.begin(), table.players.end(), [](const Player& p) { return !p.folded; });
  if (table.deck.Size() < size_t(inHand)) {
    DealCommunityCard();
  } else {
    for (size_t i = 0; i < table.players.size(); ++i) {
      Player& seat = table.players[i];
      if (seat.folded) continue;
      seat.AddCard(table.deck.TakeTop(), !lastCard || seat.IsHuman(), double(i) / 3.0);
      if (lastCard && seat.IsHuman()) seat.cards.back().dimmed = true;
    }
  }
  TheHandHistory().StreetDealt(table);
  RotateLeft(size_t(FindFirstToAct()));
  ++table.phase;
  table.bettingOpen = true;
  table.closer = 0;
}

void SevenCardStudGame::DealCommunityCard() {
  if (table.deck.Empty()) return;
  Card card = table.deck.TakeTop();
  table.board.AddCard(card, true, 0);
  for (Player& seat : table.players)
    if (!seat.folded) seat.AddBoardCard(card);
}

int32_t SevenCardStudGame::FindBringIn() const {
  const std::vector<Player>& seats = table.players;
  auto upCard = [](const Player& seat) -> const Card* { return seat.cards.size() >= 3 ? &seat.cards[2] : nullptr; };
  int32_t lowRank = AceRank + 1;
  for (const Player& seat : seats)
    if (const Card* up = upCard(seat)) lowRank = std::min(lowRank, up->rank);
  int32_t lowSuit = SuitCount;
  for (const Player& seat : seats)
    if (const Card* up = upCard(seat); up && up->rank == lowRank) lowSuit = std::min(lowSuit, up->suit);
  for (size_t i = 0; i < seats.size(); ++i)
    if (const Card* up = upCard(seats[i]); up && up->rank == lowRank && up->suit == lowSuit) return int32_t(i);
  return 0;
}

int32_t SevenCardStudGame::FindFirstToAct() const {
  int32_t best = 0;
  int32_t bestIndex = 0;
  for (size_t i = 0; i < table.players.size(); ++i) {
    std::vector<Card> up = table.players[i].cards;
    if (up.size() > 2) up.erase(up.begin(), up.begin() + 2);
    if (up.size() > 4) up.pop_back();
    const int32_t value = EvaluateHand(MakeHandMask(up, {}));
    if (i == 0 || value > best) {
      best = value;
      bestIndex = int32_t(i);
    }
  }
  return bestIndex;
}
