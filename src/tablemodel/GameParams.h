#pragma once
// The parameters of a game at the table, kept in every profile: chosen in the new-game screen,
// the card set in the options. The table only reads them.
#include <array>
#include <cstdint>
#include <string>

// 0 Omaha, 1 Texas Hold'em, 2 Seven Card Stud.
using GameKind = int32_t;
constexpr GameKind OmahaKind = 0;
constexpr GameKind HoldemKind = 1;
constexpr GameKind StudKind = 2;

constexpr int CardSetCount = 5;

struct GameParams {
  GameKind kind = HoldemKind;
  int32_t betType = 0;          // 0 limit, 1 no limit
  int32_t startMoneyIndex = 0;  // 1000, 10000, 100000; any other index counts as 0
  int32_t betSizeIndex = 0;     // 10, 50, 100, 500, 1000; any other index counts as 0
  int32_t playersIndex = 6;     // players at the table = index + 2
  int32_t maxRaises = 8;        // hands between doublings of the stake
  int32_t cardSetIndex = 0;     // 0 to 4
  std::array<std::string, CardSetCount> cardSetPaths = {
      "Data/Graphics/Cards/anime.bmp", "Data/Graphics/Cards/fantasy.bmp", "Data/Graphics/Cards/flowers.bmp",
      "Data/Graphics/Cards/glass.bmp", "Data/Graphics/Cards/classic.bmp"};

  bool operator==(const GameParams&) const = default;
};

// Lookups of the table on a parameter record.
int32_t StartMoney(const GameParams& params);
int32_t InitialStake(const GameParams& params);
std::string CardSetPath(const GameParams& params);  // "" for an index outside 0 to 4
int OwnCardCount(const GameParams& params);         // 4 Omaha, 7 Stud, 2 otherwise
int PlayerCount(const GameParams& params);          // playersIndex + 2
