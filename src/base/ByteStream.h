#pragma once
// Little-endian byte streams for the stored formats. Every record has a Write and a Read on these
// streams, field by field, so a format can be round-tripped in memory and fed garbage by a fuzzer.
//
// ByteWriter appends to a growing buffer. ByteReader reads from a buffer it does not own; a read
// past the end sets the failure flag, yields zeros and never touches memory outside the buffer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ByteWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  void Bool(bool v) { U8(v ? 1 : 0); }
  void U16(uint16_t v);
  void I16(int16_t v) { U16(uint16_t(v)); }
  void U32(uint32_t v);
  void I32(int32_t v) { U32(uint32_t(v)); }
  void U64(uint64_t v);
  void F32(float v);
  void F64(double v);
  void Bytes(const void* data, size_t size);
  void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }
  // A text in a fixed field of `width` bytes: the bytes of `text` (cut to width - 1), then NULs.
  void FixedText(const std::string& text, size_t width);

  const std::vector<uint8_t>& Data() const { return bytes_; }
  std::vector<uint8_t>& Data() { return bytes_; }
  size_t Size() const { return bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
};

class ByteReader {
 public:
  ByteReader(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(size) {}
  explicit ByteReader(const std::vector<uint8_t>& bytes) : ByteReader(bytes.data(), bytes.size()) {}

  uint8_t U8();
  bool Bool() { return U8() != 0; }
  uint16_t U16();
  int16_t I16() { return int16_t(U16()); }
  uint32_t U32();
  int32_t I32() { return int32_t(U32()); }
  uint64_t U64();
  float F32();
  double F64();
  // Copies `size` bytes; on a short buffer fills with zeros and fails.
  void Bytes(void* out, size_t size);
  void Skip(size_t count);
  // A fixed text field of `width` bytes; the text ends at the first NUL. When `requireNul` is set,
  // a field without a NUL fails the read.
  std::string FixedText(size_t width, bool requireNul = true);

  bool Failed() const { return failed_; }
  void Fail() { failed_ = true; }
  size_t Position() const { return position_; }
  size_t Remaining() const { return size_ - position_; }
  bool AtEnd() const { return position_ == size_; }
  void Seek(size_t position);

 private:
  bool Take(size_t count);

  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
  bool failed_ = false;
};
