#include "base/ByteStream.h"

#include <cstring>

void ByteWriter::U16(uint16_t v) {
  U8(uint8_t(v));
  U8(uint8_t(v >> 8));
}

void ByteWriter::U32(uint32_t v) {
  for (int i = 0; i < 4; ++i) U8(uint8_t(v >> (8 * i)));
}

void ByteWriter::U64(uint64_t v) {
  for (int i = 0; i < 8; ++i) U8(uint8_t(v >> (8 * i)));
}

void ByteWriter::F32(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  U32(bits);
}

void ByteWriter::F64(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  U64(bits);
}

void ByteWriter::Bytes(const void* data, size_t size) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

void ByteWriter::FixedText(const std::string& text, size_t width) {
  if (width == 0) return;
  size_t n = text.size() < width - 1 ? text.size() : width - 1;
  Bytes(text.data(), n);
  Zeros(width - n);
}

bool ByteReader::Take(size_t count) {
  if (failed_ || count > size_ - position_) {
    failed_ = true;
    return false;
  }
  return true;
}

uint8_t ByteReader::U8() {
  if (!Take(1)) return 0;
  return data_[position_++];
}

uint16_t ByteReader::U16() {
  if (!Take(2)) return 0;
  uint16_t v = uint16_t(data_[position_] | (data_[position_ + 1] << 8));
  position_ += 2;
  return v;
}

uint32_t ByteReader::U32() {
  if (!Take(4)) return 0;
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t(data_[position_ + i]) << (8 * i);
  position_ += 4;
  return v;
}

uint64_t ByteReader::U64() {
  if (!Take(8)) return 0;
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= uint64_t(data_[position_ + i]) << (8 * i);
  position_ += 8;
  return v;
}

float ByteReader::F32() {
  uint32_t bits = U32();
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}

double ByteReader::F64() {
  uint64_t bits = U64();
  double v;
  std::memcpy(&v, &bits, 8);
  return v;
}

void ByteReader::Bytes(void* out, size_t size) {
  if (!Take(size)) {
    std::memset(out, 0, size);
    return;
  }
  std::memcpy(out, data_ + position_, size);
  position_ += size;
}

void ByteReader::Skip(size_t count) {
  if (Take(count)) position_ += count;
}

std::string ByteReader::FixedText(size_t width, bool requireNul) {
  if (!Take(width)) return {};
  const char* p = reinterpret_cast<const char*>(data_ + position_);
  size_t n = 0;
  while (n < width && p[n] != 0) ++n;
  position_ += width;
  if (n == width && requireNul) {
    failed_ = true;
    return {};
  }
  return std::string(p, n);
}

void ByteReader::Seek(size_t position) {
  if (position > size_) {
    failed_ = true;
    return;
  }
  position_ = position;
}
