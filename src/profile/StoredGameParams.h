#pragma once
// The stored form of GameParams inside a profile file: one 1304-byte block, little-endian.
//   0 kind, 4 betType, 8 startMoneyIndex, 12 betSizeIndex, 16 playersIndex, 20 maxRaises,
//   24 cardSetIndex (int32 each); 28 the five card-set paths (255 bytes each, NUL-terminated);
//   1303 one padding byte.
#include <cstddef>

#include "tablemodel/GameParams.h"

class ByteWriter;
class ByteReader;

constexpr size_t StoredGameParamsSize = 1304;
constexpr size_t CardSetPathWidth = 255;

void WriteGameParams(ByteWriter& out, const GameParams& params);

// Reads one block into `params`. Fails the reader when a path has no terminator. A field that
// lies outside what the game can play (kind 0 to 2, betType 0 or 1, playersIndex 0 to 6,
// maxRaises 5 to 10) is clamped into its range with one log line. startMoneyIndex, betSizeIndex
// and cardSetIndex are kept as read: their lookups already treat any other value as the default. A card-set path that does not name a picture
// in "Data/Graphics/Cards/" is replaced by the built-in path of its index, so a file cannot
// send the texture loader elsewhere.
void ReadGameParams(ByteReader& in, GameParams& params);
