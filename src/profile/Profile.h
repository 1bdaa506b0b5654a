#pragma once
// The summary of one profile as the profile list keeps it: name, money and the two statistics.
//
// Stored form, 44 bytes, little-endian: 0 name (30 bytes, NUL-terminated, at most 29 bytes of
// Windows-1251 text), 30 two padding bytes (zero in a new record, otherwise kept as read),
// 32 money, 36 games won, 40 games played (int32 each).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ByteWriter;
class ByteReader;

constexpr int32_t NewProfileMoney = 5000;
// Less than the smallest start money: no new game can be paid for, and the profile is bankrupt.
constexpr int32_t BankruptBelow = 1000;
constexpr size_t ProfileNameWidth = 30;  // bytes of the stored name, terminator included

struct Profile {
  std::string name;                 // Windows-1251; written cut to 29 bytes
  std::array<uint8_t, 2> padding{};
  int32_t money = 0;                // whole dollars
  int32_t gamesWon = 0;
  int32_t gamesPlayed = 0;

  static constexpr size_t StoredSize = 44;
  void Write(ByteWriter& out) const;
  // Fails the reader when the name has no terminator within its 30 bytes.
  void Read(ByteReader& in);

  bool operator==(const Profile&) const = default;
};

// Every profile in creation order.
using ProfileList = std::vector<Profile>;
