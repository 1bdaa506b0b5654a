#include "cards/Card.h"

#include "base/ByteStream.h"

void Card::Write(ByteWriter& out) const {
  out.I32(rank);
  out.I32(suit);
  position.Write(out);
  scale.Write(out);
  rotation.Write(out);
  out.Bool(faceUp);
  out.Bool(dimmed);
  out.Zeros(2);
  moveTimer.Write(out);
  delayTimer.Write(out);
  out.I32(animState);
  out.I32(spin);
  fromPosition.Write(out);
  toPosition.Write(out);
  fromScale.Write(out);
  toScale.Write(out);
  out.I32(reserved0);
  out.F32(reserved1);
  out.I32(reserved2);
  out.Bool(turnAfterMove);
  out.Bool(moveSoundPlayed);
  out.Bool(turnSoundPlayed);
  out.Zeros(1);
}

void Card::Read(ByteReader& in) {
  rank = in.I32();
  suit = in.I32();
  position.Read(in);
  scale.Read(in);
  rotation.Read(in);
  faceUp = in.Bool();
  dimmed = in.Bool();
  in.Skip(2);
  moveTimer.Read(in);
  delayTimer.Read(in);
  animState = in.I32();
  spin = in.I32();
  fromPosition.Read(in);
  toPosition.Read(in);
  fromScale.Read(in);
  toScale.Read(in);
  reserved0 = in.I32();
  reserved1 = in.F32();
  reserved2 = in.I32();
  turnAfterMove = in.Bool();
  moveSoundPlayed = in.Bool();
  turnSoundPlayed = in.Bool();
  in.Skip(1);
}

int FaceCell(const Card& card) {
  if (!IsRealCard(card)) return CardBackCell;
  return 4 * (card.rank - LowestRank) + card.suit;
}
