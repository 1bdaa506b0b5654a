#include "tablemodel/Player.h"

#include <algorithm>

#include "base/ByteStream.h"
#include "cards/CardAnimation.h"
#include "cards/TablePace.h"
#include "gfx/Numeric.h"

Player::Player() { markerSprite.Setup("Dealer", 32, 32, 4, 1, 0.0f, false); }

void Player::WriteBlock(ByteWriter& out) const {
  out.FixedText(displayName, DisplayNameWidth);
  out.Bool(cardsShown);
  out.Zeros(1);
  out.I32(bet);
  out.I32(money);
  position.Write(out);
  cardScale.Write(out);
  tilt.Write(out);
  out.F32(maxCards);
  out.I32(seat);
  out.I32(action);
  out.Bool(folded);
  out.Bool(mucked);
  out.Bool(endSoundPlayed);
  out.Bool(dealer);
  out.Bool(smallBlind);
  out.Bool(bigBlind);
  out.Bool(winner);
  out.Zeros(1);
  out.I32(moneyAtHandStart);
}

void Player::ReadBlock(ByteReader& in) {
  displayName = in.FixedText(DisplayNameWidth);
  cardsShown = in.Bool();
  in.Skip(1);
  bet = in.I32();
  money = in.I32();
  position.Read(in);
  cardScale.Read(in);
  tilt.Read(in);
  maxCards = in.F32();
  seat = in.I32();
  action = in.I32();
  folded = in.Bool();
  mucked = in.Bool();
  endSoundPlayed = in.Bool();
  dealer = in.Bool();
  smallBlind = in.Bool();
  bigBlind = in.Bool();
  winner = in.Bool();
  in.Skip(1);
  moneyAtHandStart = in.I32();
}

void Player::ResetForHand() {
  cards.clear();
  boardCards.clear();
  discards.clear();
  thinking = folded = mucked = endSoundPlayed = cardsShown = false;
  dealer = smallBlind = bigBlind = winner = false;
  bet = 0;
  awarded = 0;
  action = ActionNone;
  moneyAtHandStart = money;
}

void Player::AddCard(const Card& dealt, bool faceUp, double delay) {
  float spacing = seat == HumanSeat ? 310.0f : seat == BoardSeat ? 500.0f : 140.0f;
  spacing /= maxCards;
  if (seat == HumanSeat) spacing = std::min(spacing, 100.0f);
  // Up to four cards of the player's own fit side by side in his window: none covers another.
  if (seat == HumanSeat && maxCards <= 4) spacing = std::max(spacing, OwnCardsApart);
  if (seat != HumanSeat && seat != BoardSeat) spacing = std::min(spacing, 50.0f);
  const float n = float(cards.size());
  Float3 target = position;
  target.x = position.x - spacing * n + spacing * (maxCards * 0.5f) - spacing * 0.5f;
  if (seat == HumanSeat) target.y -= HumanRowDrop;
  if (seat > HumanSeat) target.y -= ComputerRowDrop;
  Card card = dealt;
  StartDeal(card, target, cardScale, faceUp, delay);
  cards.push_back(card);
}

void Player::AddBoardCard(const Card& card) { boardCards.push_back(card); }

void Player::PostTo(int32_t total) {
  int32_t toAdd = total - bet;
  if (money - toAdd <= 0) {
    action = ActionAllIn;
    toAdd = money;
  }
  bet += toAdd;
  money -= toAdd;
}

void Player::Fold() {
  folded = true;
  ThrowAwayCards(0);
  bet = 0;
}

void Player::ShowCards(double delay) {
  cardsTimer.Start(Paced(delay));
  bool allAtOnce = int(RandomUpTo(4)) == 0;
  for (size_t k = 0; k < cards.size(); ++k) {
    Card& card = cards[k];
    card.dimmed = false;
    if (card.faceUp) continue;
    card.turnAfterMove = true;
    card.delayTimer.Start(Paced(allAtOnce ? delay : delay + double(k) * 0.25));
    if (card.animState != CardMoving) {
      card.animState = CardTurning;
      card.moveTimer.Restart();
      card.moveTimer.SetPaused(true);
    }
  }
  cardsShown = true;
}

void Player::ThrowAwayCards(double delay) {
  cardsTimer.Start(Paced(delay));
  const int count = int(cards.size());
  const float step = std::min(100.0f / maxCards, 60.0f);
  for (int k = 1; k <= count; ++k) {
    Card thrown = cards[size_t(k - 1)];
    thrown.fromPosition = thrown.position;
    thrown.fromScale = thrown.scale;
    thrown.moveSoundPlayed = true;
    thrown.turnSoundPlayed = true;
    thrown.spin = 100;
    thrown.animState = CardMoving;
    thrown.moveTimer.Restart();
    thrown.moveTimer.SetPaused(true);
    thrown.delayTimer.Start(Paced(delay));
    thrown.toPosition = thrown.position;
    thrown.toScale = thrown.scale;
    if (seat == HumanSeat) {
      thrown.toPosition.x = position.x - 150.0f + step * float(count - k);
      thrown.toPosition.y = thrown.position.y - 30.0f;
      thrown.toScale.x = thrown.toScale.y = 0.6f;
    } else {
      thrown.toScale.x = thrown.toScale.y = 0.0f;
    }
    discards.push_back(thrown);
  }
  cards.clear();
  boardCards.clear();
  if (!folded) mucked = true;
}

void Player::UpdateAnimations() {
  if (seat == 0) return;
  UpdateCardList(cards);
  UpdateCardList(discards);
  if (thinking && thinkTimer.Expired()) thinking = false;
}

bool Player::AnimationsDone() const {
  if (thinking) return false;
  return std::none_of(cards.begin(), cards.end(), [](const Card& c) { return c.Animating(); });
}
