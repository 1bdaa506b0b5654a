#pragma once
// The computer players of the table being built, and where a game in progress keeps them: a file
// beside the profile's saved game, "Data/Profiles/<name>.opponents" (base/KeyValueFile.h):
//
//   opponents = classic | strong | mixed   the level the game was started with
//   seat3 = strong solid                   one line per strong seat: its level and its style
//
// A saved game without the file, or a seat without its line, plays with classic players, as every
// game did before there was a choice. The file is written when a new game starts and read when a
// saved game is continued; the profile's own file keeps its bytes.
#include <optional>
#include <string>

#include "ai/TableOpponents.h"
#include "tablemodel/TableState.h"

// The path of the file for a profile name; "" when the profile's own path cannot be made.
std::string OpponentsFilePath(const std::string& profileName);

// A fresh game: the level chosen for the next game (settings.ini, or the mix set below) is dealt
// to the computer seats of `table` and written beside the current profile (not without a profile).
// The styles come from the strong players' own generator, seeded from the game's generator
// without drawing from it.
void DealOpponentsForNewGame(const TableState& table);
// A continued game: the seats as the file beside the current profile gives them.
void LoadOpponentsOfSavedGame(const TableState& table);

// The mix of the games that start from now on instead of the player's setting (the simulator's
// tables); std::nullopt goes back to the setting.
void SetOpponentMixForNewGames(std::optional<OpponentMix> mix);
