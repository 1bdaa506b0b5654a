#include "replay/HandReplay.h"

#include <algorithm>
#include <cstdint>

#include "audio/Sound.h"
#include "base/CodePage.h"
#include "cards/CardAnimation.h"
#include "tablemodel/TablePlaces.h"

namespace {

// The cards a Seven Card Stud street deals each seat, by their place in the seat's row: two down
// and one up on third street, one up on each of the next three, the last one down.
std::vector<size_t> StudCardsOf(int street) {
  if (street <= 0) return {0, 1, 2};
  if (street <= 3) return {size_t(street) + 2};
  return {6};
}

bool StudCardUp(size_t place) { return place >= 2 && place <= 5; }

int32_t Chips32(int64_t chips) { return int32_t(std::clamp<int64_t>(chips, 0, INT32_MAX)); }

void LandSeat(Player& seat) {
  for (Card& card : seat.cards) LandCard(card);
  for (Card& card : seat.discards) LandCard(card);
  seat.thinking = false;
  seat.actionTimer = Timer{};
  seat.winTimer = Timer{};
  seat.cardsTimer = Timer{};
  seat.showdownTimer = Timer{};
  // What the seat's window says at the end of the hand is said already: no sound on the way back.
  if (seat.folded || seat.winner) seat.endSoundPlayed = true;
}

}  // namespace

HandReplay::HandReplay(const ReadHand& hand, const GameParams& params) : hand_(hand), params_(params) {
  params_.kind = hand.kind >= OmahaKind && hand.kind <= StudKind ? hand.kind : HoldemKind;
  params_.betType = hand.betType;
  // The rules matter to the replay only for the Omaha hands' names and lit cards.
  params_.rules = hand.omahaRule == OmahaHandRule::ExactlyTwo ? TableRules::CardRoom : TableRules::House;
  params_.playersIndex = std::clamp(hand.maxSeats, 2, 8) - 2;
  for (const HandStep& step : hand.steps)
    if (step.kind != StepKind::Dealt) steps_.push_back(step);
  const int places = PlayerCount(params_);
  for (const ReadSeat& seat : hand.seats) {
    int32_t tableSeat = SeatOfPlaceNumber(seat.seat, places);
    // A seat the table has no place for takes the first free one, so every seat is drawn.
    for (int32_t free = 3; tableSeat == 0 && free <= 9; ++free)
      if (std::find(tableSeats_.begin(), tableSeats_.end(), free) == tableSeats_.end()) tableSeat = free;
    tableSeats_.push_back(tableSeat);
  }
  Reset();
}

int HandReplay::SeatIndexOf(int32_t tableSeat) const {
  for (size_t k = 0; k < tableSeats_.size(); ++k)
    if (tableSeats_[k] == tableSeat) return int(k);
  return -1;
}

Player* HandReplay::SeatOf(int index) {
  if (index < 0 || size_t(index) >= tableSeats_.size()) return nullptr;
  for (Player& seat : table.players)
    if (seat.seat == tableSeats_[size_t(index)]) return &seat;
  return nullptr;
}

void HandReplay::Reset() {
  table = TableState{};
  chips = ChipMotion{};
  position_ = 0;
  const bool boardGame = params_.kind != StudKind;
  // The stake the pot panel shows: the big blind of a no-limit board game, else the small bet.
  table.stake = Chips32(boardGame && params_.betType != LimitBetting ? hand_.stakes[1] : hand_.stakes[0]);
  table.deck.Build();
  table.board.position = {0, 50, 0};
  table.board.maxCards = 5;
  table.board.seat = BoardSeat;
  for (size_t k = 0; k < hand_.seats.size(); ++k) {
    const ReadSeat& read = hand_.seats[k];
    Player seat;
    seat.seat = tableSeats_[k];
    const bool human = seat.seat == HumanSeat;
    seat.position = {HumanPlaceX, HumanPlaceY, 0};
    for (const TablePlace& place : ComputerPlaces)
      if (place.seat == seat.seat) seat.position = {place.x, place.y, 0};
    seat.cardScale = human ? Float3{1, 1, 1} : Float3{0.5f, 0.5f, 0.5f};
    seat.maxCards = float(OwnCardCount(params_));
    seat.name = Utf8ToCp1251(read.name);
    seat.displayName = seat.name.substr(0, DisplayNameWidth - 1);
    seat.money = Chips32(read.startChips);
    seat.moneyAtHandStart = seat.money;
    seat.dealer = boardGame && read.seat == hand_.button;
    table.players.push_back(seat);
  }
}

Card HandReplay::FromDeck(const Card& identity) {
  Card card;
  if (!table.deck.Empty()) {
    card = table.deck.TakeTop();
  } else {
    card.position = {DeckPileX, DeckPileY, DeckPileZ};
    card.scale = {DeckCardScale, DeckCardScale, DeckCardScale};
    card.rotation = {0, 180, 0};
  }
  card.rank = identity.rank;
  card.suit = identity.suit;
  return card;
}

void HandReplay::CollectBets() {
  for (Player& seat : table.players) {
    if (seat.action != ActionAllIn) seat.action = ActionNone;
    if (seat.bet <= 0) continue;
    chips.Collect(seat.seat, seat.bet);
    table.pot.Collect(seat.seat, seat.bet);
    seat.bet = 0;
  }
  table.pot.CloseAll();
}

void HandReplay::DealStreet(const HandStep& step, bool animate) {
  const bool stud = params_.kind == StudKind;
  if (step.street > 0) CollectBets();
  int dealt = 0;  // cards of this deal so far, for their delays
  // The board's cards; in Stud a river that the deck could not deal to every seat is one card for
  // all, on the board.
  if ((!stud && step.street > 0) || (stud && !step.cards.empty())) {
    for (const Card& identity : step.cards) {
      const Card card = FromDeck(identity);
      table.board.AddCard(card, true, animate ? dealt++ * 0.5 : 0.0);
      for (Player& seat : table.players)
        if (!seat.folded) seat.AddBoardCard(card);
    }
    return;
  }
  // Round by round from the seat after the button (the first seat in Stud), each seat in the hand
  // one card a round: the places of the seat's row this street fills.
  size_t first = 0;
  for (size_t k = 0; k < hand_.seats.size(); ++k)
    if (!stud && hand_.seats[k].seat == hand_.button) first = k + 1;
  std::vector<size_t> places = StudCardsOf(step.street);
  if (!stud) {
    places.clear();
    for (int place = 0; place < OwnCardCount(params_); ++place) places.push_back(size_t(place));
  }
  const double apart = animate ? 1.0 / 3.0 : 0.0;
  for (size_t place : places)
    for (size_t n = 0; n < hand_.seats.size(); ++n) {
      const size_t k = (first + n) % hand_.seats.size();
      Player* seat = SeatOf(int(k));
      if (!seat || seat->folded) continue;
      const std::vector<Card>& known = hand_.seats[k].cards;
      const Card identity = place < known.size() ? known[place] : Card{};
      const bool hero = int(k) == hand_.heroIndex;
      const bool up = stud && StudCardUp(place);
      seat->AddCard(FromDeck(identity), up || hero, apart * dealt++);
      // The player's own hidden cards lie face up to him, dimmed.
      if (hero && stud && !up) seat->cards.back().dimmed = true;
    }
}

void HandReplay::Apply(const HandStep& step, bool animate) {
  Player* seat = SeatOf(step.seat);
  const int32_t chipsOf = Chips32(step.chips);
  auto sound = [&](const char* name) {
    if (animate) PlaySound(name);
  };
  auto act = [&](int32_t action) {
    seat->action = step.allIn ? ActionAllIn : action;
    seat->actionTimer.Start(2.0);
    if (step.allIn) sound("allin.wav");
  };
  auto putIn = [&] {
    const int32_t paid = std::min(chipsOf, seat->money);
    seat->money -= paid;
    seat->bet += paid;
  };
  if (step.kind == StepKind::Street) return DealStreet(step, animate);
  if (!seat) return;
  switch (step.kind) {
    case StepKind::SmallBlind:
    case StepKind::BigBlind:
    case StepKind::BringIn:
    case StepKind::Ante:
      putIn();
      seat->smallBlind = seat->smallBlind || step.kind == StepKind::SmallBlind;
      seat->bigBlind = seat->bigBlind || step.kind == StepKind::BigBlind;
      if (step.allIn) seat->action = ActionAllIn;
      break;
    case StepKind::Fold:
      if (seat->bet > 0) {
        chips.Collect(seat->seat, seat->bet);
        table.pot.Collect(seat->seat, seat->bet);
      }
      seat->Fold();
      act(ActionFold);
      break;
    case StepKind::Check:
      act(ActionCheck);
      sound("check.wav");
      break;
    case StepKind::Call:
      putIn();
      act(ActionCall);
      sound("call.wav");
      break;
    case StepKind::Bet:
    case StepKind::Raise:
      putIn();
      act(step.kind == StepKind::Bet ? ActionBet : ActionRaise);
      sound(step.kind == StepKind::Bet ? "bet.wav" : "raise.wav");
      break;
    case StepKind::Returned: {
      const int32_t back = std::min(chipsOf, seat->bet);
      seat->bet -= back;
      seat->money += back;
      break;
    }
    case StepKind::Show:
      CollectBets();
      for (size_t k = 0; k < seat->cards.size() && k < step.cards.size(); ++k) {
        seat->cards[k].rank = step.cards[k].rank;
        seat->cards[k].suit = step.cards[k].suit;
      }
      seat->ShowCards(0);
      break;
    case StepKind::Muck:
      CollectBets();
      seat->ThrowAwayCards(0);
      break;
    case StepKind::Collect: {
      CollectBets();
      if (!table.pot.awarding) {
        table.pot.awarding = true;
        table.pot.awardTimer.Start(1.0);
      }
      // The share leaves the pots, the biggest first.
      int32_t left = chipsOf;
      for (auto side = table.pot.sidePots.rbegin(); side != table.pot.sidePots.rend() && left > 0; ++side) {
        const int32_t taken = std::min(left, side->amount);
        side->amount -= taken;
        left -= taken;
      }
      seat->money += chipsOf;
      seat->awarded += chipsOf;
      seat->winner = true;
      seat->winTimer.Start(1.0);
      seat->showdownTimer.Start(0);
      chips.Award(seat->seat, chipsOf);
      break;
    }
    case StepKind::Street:
    case StepKind::Dealt:
      break;
  }
}

bool HandReplay::Forward() {
  if (AtEnd()) return false;
  Apply(steps_[position_++], true);
  return true;
}

void HandReplay::GoTo(size_t n) {
  n = std::min(n, steps_.size());
  Reset();
  while (position_ < n) Apply(steps_[position_++], false);
  for (Card& card : table.deck.cards) LandCard(card);
  for (Card& card : table.board.cards) LandCard(card);
  for (Player& seat : table.players) LandSeat(seat);
  // The word of the step just shown stays on the table, as it does after a step forward.
  if (position_ > 0) {
    const HandStep& last = steps_[position_ - 1];
    const bool action = last.kind == StepKind::Fold || last.kind == StepKind::Check || last.kind == StepKind::Call ||
                        last.kind == StepKind::Bet || last.kind == StepKind::Raise;
    Player* seat = SeatOf(last.seat);
    if (action && seat) seat->actionTimer.Start(2.0);
  }
  chips.Land();
  table.pot.addTimer = Timer{};
  table.pot.recentlyAdded = 0;
  if (table.pot.awarding) table.pot.awardTimer = Timer{};
}

double HandReplay::PauseAfter(size_t k) const {
  if (k >= steps_.size()) return 0;
  switch (steps_[k].kind) {
    case StepKind::Street: return steps_[k].street == 0 ? 2.0 : 1.5;
    case StepKind::SmallBlind:
    case StepKind::BigBlind:
    case StepKind::Ante: return 0.4;
    case StepKind::Show:
    case StepKind::Collect: return 1.5;
    default: return 1.0;
  }
}
