#pragma once
// Everything the table asks of the current profile, in one place: its name, a saved game to
// continue, the start money of a new game, saving the game in progress and the outcome of a game.
#include <cstdint>
#include <string>

#include "tablemodel/GameParams.h"
#include "tablemodel/TableState.h"

// The game parameters of the current profile, by value.
GameParams TableParams();
// The name the human's seat carries.
std::string HumanProfileName();
// Copies the saved game into `table` when there is one that has not ended; false otherwise.
bool TakeSavedTable(TableState& table);
// A fresh game: the start money leaves the profile's money. False, and nothing charged, when the
// profile has less money than that. Without any profile (tests, benchmarks) there is nothing to
// charge and the game is played for nothing.
bool ChargeStartMoney(int32_t amount);
// Keeps the table as the game in progress and writes the profile.
void SaveTableInProgress(const TableState& table);
// A finished game can no longer be continued: the saved-game flag is cleared and the profile
// written again.
void ForgetFinishedGame();
// The end of a game: one more game played, on a win one more won and `winnings` added to the money.
// The game is no longer one to continue, and its line for the profile's games record
// (profile/GamesRecord.h: `hands` played under `params`, its `tournament` number, the player's
// `chipsLeft`) is kept as pending; all of it is committed at once with the profile, so after a
// stop at any moment either the game is still to finish or it is finished and its line written
// once. Without any profile nothing is recorded.
void RecordGameEnd(bool won, int32_t winnings, const GameParams& params, int32_t hands, int64_t tournament = 0,
                   int32_t chipsLeft = 0);
// The saved game is given up for a new one: it is recorded as abandoned, with the player's chips at
// its table, in the same commit that clears it. Nothing without a game to continue.
void RecordGivenUpGame(int64_t tournament);

// A bankrupt profile (money below BankruptBelow, no game in progress) starts again: its money
// becomes that of a new profile, its statistics stay, the profile is written at once and the
// restart is appended to its games record, where the next games are a new run. False, changing
// nothing, for a profile that is not bankrupt, or without any profile.
bool StartAgainAfterBankruptcy();

// Hands dealt so far in the game at `table`, from its stake and the hands since the last doubling.
int32_t HandsPlayed(const TableState& table, const GameParams& params);

// Where finished games are recorded: "" (the default) in the profile's own record beside its
// profile file, else the record "<name>.games" in that folder (the simulator's history folder).
// Off, nothing is recorded.
void SetGamesRecordFolder(const std::string& folder);
void SetGamesRecordEnabled(bool enabled);
bool GamesRecordEnabled();
const std::string& GamesRecordFolder();
// The source of the record's end times: seconds since 1970 (UTC); nullptr for the system clock.
void SetGamesRecordClock(int64_t (*clock)());
