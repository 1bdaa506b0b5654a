#include "ui/ScreenButton.h"

#include "base/ByteStream.h"

namespace {
constexpr size_t TextWidth = 255;

void WriteColor(ByteWriter& out, uint32_t rgba) { out.U32(rgba); }
uint32_t ReadColor(ByteReader& in) { return in.U32(); }
}  // namespace

void ScreenButton::Write(ByteWriter& out) const {
  out.FixedText(name, TextWidth);
  out.Bool(disabled);
  out.Bool(visible);
  out.Bool(added);
  out.Zeros(2);
  out.I32(x);
  out.I32(y);
  out.I32(right);
  out.I32(bottom);
  out.FixedText(picture, TextWidth);
  out.FixedText(caption, TextWidth);
  WriteColor(out, textColor);
  WriteColor(out, hoverTextColor);
  out.Zeros(2);
  out.I32(textSize);
  out.I16(hitWidth);
  out.I16(hitHeight);
}

void ScreenButton::Read(ByteReader& in) {
  name = in.FixedText(TextWidth);
  disabled = in.Bool();
  visible = in.Bool();
  added = in.Bool();
  in.Skip(2);
  x = in.I32();
  y = in.I32();
  right = in.I32();
  bottom = in.I32();
  picture = in.FixedText(TextWidth);
  caption = in.FixedText(TextWidth);
  textColor = ReadColor(in);
  hoverTextColor = ReadColor(in);
  in.Skip(2);
  textSize = in.I32();
  hitWidth = in.I16();
  hitHeight = in.I16();
}
