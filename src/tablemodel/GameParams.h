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

// The betting structures: GameParams::betType.
constexpr int32_t LimitBetting = 0;
constexpr int32_t NoLimitBetting = 1;
constexpr int32_t PotLimitBetting = 2;   // a bet or raise at most the pot after calling

// Whose rules the table plays by. The house rules are the game's own: one bet size on every
// street, raises that double, the big blind alone heads-up, the best pair of own Omaha cards with
// the whole board. The card-room rules are those of a public card room: small and big bets in
// limit games, a raise at least the last full raise, a short all-in that does not reopen the
// betting, the dealer on the small blind heads-up, exactly two own and three board cards in
// Omaha, a small ante and a bring-in in Stud.
enum class TableRules : int32_t { House = 0, CardRoom = 1 };

struct GameParams {
  GameKind kind = HoldemKind;
  int32_t betType = 0;          // LimitBetting, NoLimitBetting or PotLimitBetting
  int32_t startMoneyIndex = 0;  // 1000, 10000, 100000; any other index counts as 0
  int32_t betSizeIndex = 0;     // 10, 50, 100, 500, 1000; any other index counts as 0
  int32_t playersIndex = 6;     // players at the table = index + 2
  int32_t maxRaises = 8;        // hands between doublings of the stake
  int32_t cardSetIndex = 0;     // 0 to 4
  std::array<std::string, CardSetCount> cardSetPaths = {
      "Data/Graphics/Cards/anime.bmp", "Data/Graphics/Cards/fantasy.bmp", "Data/Graphics/Cards/flowers.bmp",
      "Data/Graphics/Cards/glass.bmp", "Data/Graphics/Cards/classic.bmp"};
  // Not among the stored parameters of the profile file: the profile's rules file keeps it, and a
  // pot-limit betType is stored there too (the profile file holds no limit in its place).
  TableRules rules = TableRules::House;

  bool operator==(const GameParams&) const = default;
};

// Lookups of the table on a parameter record.
int32_t StartMoney(const GameParams& params);
int32_t InitialStake(const GameParams& params);
std::string CardSetPath(const GameParams& params);  // "" for an index outside 0 to 4
int OwnCardCount(const GameParams& params);         // 4 Omaha, 7 Stud, 2 otherwise
int PlayerCount(const GameParams& params);          // playersIndex + 2
bool CardRoomRules(const GameParams& params);       // rules == TableRules::CardRoom
