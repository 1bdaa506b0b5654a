#include "SampleTable.h"

#include <string>

Card MakeSampleCard(int rank, int suit, int variant) {
  Card card;
  card.rank = rank;
  card.suit = suit;
  float f = float(rank * 4 + suit);
  card.position = {f, -f * 0.5f, -400.0f - f};
  card.scale = {0.6f, 0.6f, 0.6f};
  card.rotation = {0, 180.0f, f};
  card.fromPosition = {221, -140, -400};
  card.toPosition = {f * 3, 20, -300};
  card.fromScale = {0.6f, 0.6f, 0.6f};
  card.toScale = {1.1f, 1.1f, 1.1f};
  card.reserved0 = variant;
  card.reserved1 = 0.25f * float(variant);
  card.reserved2 = -variant;
  switch (variant % 4) {
    case 0:  // at rest, face up and dimmed after a fold
      card.animState = CardIdle;
      card.faceUp = true;
      card.dimmed = true;
      break;
    case 1:  // in flight with a pending turn-over, half way through its delay
      card.animState = CardMoving;
      card.spin = CardSpinForwards;
      card.moveTimer.start = 990.25;
      card.moveTimer.duration = 0.5;
      card.delayTimer.start = 999.5;
      card.delayTimer.duration = 0.75;
      card.turnAfterMove = true;
      card.moveSoundPlayed = true;
      break;
    case 2:  // jumping with a paused timer
      card.animState = CardJumping;
      card.spin = CardSpinBackwards;
      card.moveTimer.start = 995.0;
      card.moveTimer.paused = true;
      card.moveTimer.pausedElapsed = 0.125;
      break;
    default:  // turning over where it lies
      card.animState = CardTurning;
      card.moveTimer.start = 998.0;
      card.moveTimer.duration = 0.3;
      card.turnSoundPlayed = true;
      break;
  }
  return card;
}

namespace {

Player MakeSeat(int seat, int firstCard) {
  Player p;
  p.displayName = "Seat " + std::to_string(seat);
  p.name = "Someone else";
  p.cardsShown = seat % 2 == 0;
  p.bet = 20 * seat;
  p.money = 1000 - 37 * seat;
  p.position = {float(seat) * 10, -5.5f, -350};
  p.cardScale = {0.8f, 0.8f, 0.8f};
  p.tilt = {-12.5f, 0, float(seat)};
  p.maxCards = 2;
  p.seat = seat;
  p.action = seat % 7;
  p.folded = seat == 4;
  p.mucked = seat == 4;
  p.endSoundPlayed = seat == 3;
  p.dealer = seat == 2;
  p.smallBlind = seat == 3;
  p.bigBlind = seat == 4;
  p.winner = seat == 2;
  p.moneyAtHandStart = 1000;
  for (int i = 0; i < 2; ++i) p.cards.push_back(MakeSampleCard(2 + (firstCard + i) % 13, (firstCard + i) % 4, firstCard + i));
  p.boardCards.push_back(MakeSampleCard(12, 1, seat));
  if (p.folded) p.discards = p.cards;
  return p;
}

}  // namespace

TableState MakeSampleTable() {
  TableState t;
  t.current = 2;
  t.passes = 1;
  t.phase = 4;
  t.bettingOpen = true;
  t.closer = 1;
  t.raises = 2;
  t.handsAtStake = 5;
  t.stake = 40;
  t.result = GameRunning;
  for (int i = 0; i < 30; ++i) t.deck.cards.push_back(MakeSampleCard(2 + i % 13, i % 4, i));

  const char* names[] = {"Fold",       "Call",        "Raise", "Deal", "RaisePlus", "RaiseMinus",
                         "RaisePlus2", "RaiseMinus2", "Allin", "Menu", "Help"};
  int k = 0;
  for (const char* name : names) {
    ScreenButton& b = t.buttonsSnapshot.buttons[name];
    b.name = name;
    b.disabled = k % 3 == 0;
    b.visible = k % 4 != 1;
    b.added = true;
    b.x = 100 * k - 50;
    b.y = 700 - k;
    b.right = b.x + 128;
    b.bottom = b.y + 48;
    b.picture = k % 2 ? "ShortButton" : "";
    b.caption = std::string("Caption ") + name;
    b.textColor = 0x10203040u + uint32_t(k);
    b.hoverTextColor = 0xFFEEDDCCu - uint32_t(k);
    b.textSize = 20 + k;
    b.hitWidth = int16_t(-k);
    b.hitHeight = int16_t(40 + k);
    ++k;
  }
  t.buttonsSnapshot.hovered = "Call";
  t.buttonsSnapshot.pressed = "Fold";

  for (int seat = 2; seat <= 4; ++seat) t.players.push_back(MakeSeat(seat, seat * 5));
  t.board.displayName = "Board";
  t.board.position = {0, 10, -300};
  t.board.maxCards = 5;
  for (int i = 0; i < 3; ++i) t.board.cards.push_back(MakeSampleCard(9 + i, i, i + 1));
  t.board.boardCards.push_back(MakeSampleCard(14, 3, 0));
  t.board.discards.push_back(MakeSampleCard(13, 3, 2));

  t.pot.total = 300;
  SidePot capped;
  capped.amount = 180;
  capped.closed = true;
  capped.cap = 60;
  capped.contributors = {2, 3, 4, 2};
  SidePot open;
  open.amount = 120;
  t.pot.sidePots = {capped, open};
  return t;
}
