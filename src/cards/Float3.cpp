#include "cards/Float3.h"

#include "base/ByteStream.h"

void Float3::Write(ByteWriter& out) const {
  out.F32(x);
  out.F32(y);
  out.F32(z);
}

void Float3::Read(ByteReader& in) {
  x = in.F32();
  y = in.F32();
  z = in.F32();
}
