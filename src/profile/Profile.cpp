#include "profile/Profile.h"

#include "base/ByteStream.h"

void Profile::Write(ByteWriter& out) const {
  out.FixedText(name, ProfileNameWidth);
  out.U8(padding[0]);
  out.U8(padding[1]);
  out.I32(money);
  out.I32(gamesWon);
  out.I32(gamesPlayed);
}

void Profile::Read(ByteReader& in) {
  name = in.FixedText(ProfileNameWidth);
  padding[0] = in.U8();
  padding[1] = in.U8();
  money = in.I32();
  gamesWon = in.I32();
  gamesPlayed = in.I32();
}
