#pragma once
// One named button of a screen: a two-frame picture (left half normal, right half under the
// mouse), a caption centred on its hit box, and its state. Positions in logical units.
#include <cstdint>
#include <string>

class ByteWriter;
class ByteReader;

struct ScreenButton {
  std::string name;      // at most 254 bytes
  bool disabled = false;  // excluded from hit testing and pressing
  bool visible = true;    // drawn
  bool added = false;     // made by AddButton; only stored
  int32_t x = 0, y = 0;
  int32_t right = 0, bottom = 0;  // x + width, y + height of the picture; a negative width mirrors it
  std::string picture;   // registered texture name; empty for a caption-only button
  std::string caption;
  uint32_t textColor = 0xFFFFFFFFu;
  uint32_t hoverTextColor = 0xFFFFFFFFu;
  int32_t textSize = 0;
  int16_t hitWidth = 0, hitHeight = 0;

  // The 804-byte stored form. Read fails (on the reader) when a text field has no terminator.
  static constexpr size_t StoredSize = 804;
  void Write(ByteWriter& out) const;
  void Read(ByteReader& in);

  bool operator==(const ScreenButton&) const = default;
};
