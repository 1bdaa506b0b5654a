#pragma once
// Made by tools/evalkeys (poker_evalkeys); do not edit by hand.
// A hand's rank key is the sum of HandKeyRankConstants[rank - 2] over its cards; every multiset
// of up to seven ranks (at most four of a rank) has its own. Its entry in the rank table is
// HandKeyRowOffsets[key % HandKeyRowCount] + key / HandKeyRowCount, below HandKeyEntries, and
// no two such multisets share an entry.
#include <cstdint>

inline constexpr int HandKeyRanks = 13;
inline constexpr uint32_t HandKeyRankConstants[HandKeyRanks] = {1, 5, 24, 112, 521, 2247, 9244, 30823, 103066, 250154, 667453, 1526359, 3453520};
inline constexpr int HandKeyRowShift = 14;
inline constexpr uint32_t HandKeyRowCount = 16384;
inline constexpr uint32_t HandKeyEntries = 76155;

extern const uint32_t HandKeyRowOffsets[HandKeyRowCount];
