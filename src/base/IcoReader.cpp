#include "base/IcoReader.h"

#include "base/ByteStream.h"

bool DecodeIco(const uint8_t* data, size_t size, IcoImage& out) {
  out = IcoImage{};
  ByteReader in(data, size);
  uint16_t reserved = in.U16();
  uint16_t type = in.U16();
  uint16_t count = in.U16();
  if (in.Failed() || reserved != 0 || type != 1 || count == 0) return false;
  in.Skip(8);  // width, height, colours, reserved, planes, bit count of the entry
  uint32_t bytes = in.U32();
  uint32_t offset = in.U32();
  if (in.Failed() || offset >= size || bytes > size - offset || bytes < 40) return false;

  ByteReader bmp(data + offset, bytes);
  uint32_t headerSize = bmp.U32();
  int32_t width = bmp.I32();
  int32_t doubledHeight = bmp.I32();
  bmp.U16();
  uint16_t bits = bmp.U16();
  uint32_t compression = bmp.U32();
  if (bmp.Failed() || headerSize < 40 || bits != 32 || compression != 0) return false;
  if (width <= 0 || width > 256 || doubledHeight <= 0 || doubledHeight > 512) return false;
  int height = doubledHeight / 2;
  if (height <= 0) return false;
  bmp.Seek(headerSize);
  size_t pixelBytes = size_t(width) * height * 4;
  if (bmp.Failed() || bmp.Remaining() < pixelBytes) return false;

  out.width = width;
  out.height = height;
  out.rgba.resize(pixelBytes);
  for (int row = height - 1; row >= 0; --row) {
    for (int x = 0; x < width; ++x) {
      uint8_t b = bmp.U8(), g = bmp.U8(), r = bmp.U8(), a = bmp.U8();
      uint8_t* p = &out.rgba[(size_t(row) * width + x) * 4];
      p[0] = r;
      p[1] = g;
      p[2] = b;
      p[3] = a;
    }
  }
  return !bmp.Failed();
}
