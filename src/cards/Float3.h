#pragma once
// Three single-precision floats: a point, a scale or three angles in the table's 3D space.
// Stored as x, y, z (12 bytes, little-endian IEEE single precision) inside card records.
class ByteWriter;
class ByteReader;

struct Float3 {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Float3&) const = default;

  void Write(ByteWriter& out) const;
  void Read(ByteReader& in);
};
