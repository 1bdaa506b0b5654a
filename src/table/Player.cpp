#include "table/Player.h"

#include "base/ByteStream.h"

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
