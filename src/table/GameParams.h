#pragma once
// The parameters of a game at the table, kept in every profile.

// 0 Omaha, 1 Texas Hold'em, 2 Seven Card Stud.
using GameKind = int;

struct GameParams {
  GameKind kind = 1;
};
