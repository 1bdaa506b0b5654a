#include "gfx/BitmapFile.h"

#include "base/ByteStream.h"

namespace {
constexpr size_t FileHeaderSize = 14;
constexpr size_t InfoHeaderSize = 40;
}  // namespace

bool BitmapFile::Decode(const uint8_t* data, size_t size) {
  *this = BitmapFile();
  auto fail = [this](const char* why) {
    problem = why;
    pixels = nullptr;
    return false;
  };
  if (size < FileHeaderSize + InfoHeaderSize) return fail("shorter than its headers");

  ByteReader in(data, size);
  uint8_t b = in.U8(), m = in.U8();
  if (b != 'B' || m != 'M') return fail("not a BMP file");
  in.Seek(10);
  uint32_t dataOffset = in.U32();
  uint32_t infoSize = in.U32();
  int32_t fileWidth = in.I32();
  int32_t fileHeight = in.I32();
  in.Skip(2);  // planes
  uint16_t bits = in.U16();
  in.Skip(4);  // compression
  uint32_t imageSize = in.U32();
  if (in.Failed()) return fail("shorter than its headers");

  if (infoSize < InfoHeaderSize || infoSize > size - FileHeaderSize) return fail("bad information header size");
  if (bits != 24 && bits != 32) return fail("not 24 or 32 bits per pixel");
  // Top-down files (negative height) are not pictures of this game.
  if (fileWidth <= 0 || fileHeight <= 0 || fileWidth > MaxSide || fileHeight > MaxSide)
    return fail("bad width or height");
  if (dataOffset < FileHeaderSize + infoSize || dataOffset > size) return fail("bad data offset");

  uint64_t padded = (uint64_t(fileWidth) * (bits / 8) + 3) / 4 * 4;
  uint64_t needed = padded * uint64_t(fileHeight);
  if (imageSize == 0) imageSize = uint32_t(needed > UINT32_MAX ? UINT32_MAX : needed);
  if (imageSize < needed) return fail("image size smaller than the rows");
  if (uint64_t(imageSize) > size - dataOffset) return fail("image data runs past the end of the file");

  width = fileWidth;
  height = fileHeight;
  bitsPerPixel = bits;
  components = bits / 8;
  rowBytes = size_t(padded);
  pixels = data + dataOffset;
  return true;
}
