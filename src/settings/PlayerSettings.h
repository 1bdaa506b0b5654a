#pragma once
// The player's choices at this machine that options.ini has no room for, kept in "settings.ini"
// beside it (the writable folder of base/GameFolders.h), as "key = value" lines (base/KeyValueFile.h):
//
//   language  = rus | eng                 the texts' language; absent until the player chooses one
//   speed     = normal | fast | fastest   the pace of the table
//   odds      = on | off                  the human's win chance shown beside his seat
//   opponents = classic | strong          the computer players' level for the next game
//   replay    = slow | normal | fast      the pace of the replay table, apart from the table's
//   rules     = house | card-room         the rules of the next game
//   foldquestion = on | off               a fold when checking is free asks first
//   notes     = on | off                  the computer players' notes shown in the opponents' windows
//
// A missing file or key keeps the default below; a value that does not read is ignored with a
// warning and the default holds. Saving rewrites only the keys above, so comments, unknown keys
// and lines of a newer version survive.
#include <optional>
#include <string>

enum class GameSpeed { Normal, Fast, Fastest };
enum class OpponentLevel { Classic, Strong };
enum class ReplaySpeed { Slow, Normal, Fast };
// The rules chosen for the next game: the game's own house rules or the card room's.
enum class RulesChoice { House, CardRoom };

struct PlayerSettings {
  std::optional<int> language;  // 0 Russian, 1 English (TextLanguage's values); nullopt: never chosen
  GameSpeed speed = GameSpeed::Normal;
  bool showOdds = false;
  OpponentLevel opponents = OpponentLevel::Classic;
  ReplaySpeed replaySpeed = ReplaySpeed::Normal;
  RulesChoice rules = RulesChoice::House;
  bool askBeforeFreeFold = true;
  bool showNotes = false;
};

class KeyValueFile;

// Reads "settings.ini" into the current settings (defaults when the file is missing).
void LoadSettings();

// Writes the current settings into "settings.ini", keeping the rest of the file as it was read
// or last written; false (with a warning, the old file untouched) when it cannot be written.
bool SaveSettings();

// The current settings, and a change of them in memory (SaveSettings stores it).
const PlayerSettings& CurrentSettings();
void SetCurrentSettings(const PlayerSettings& settings);

// The settings a file holds, and a file updated with settings (for tests and the functions above).
PlayerSettings DecodeSettings(const KeyValueFile& file);
void EncodeSettings(const PlayerSettings& settings, KeyValueFile& file);

// How long the table's waits, card flights, thinking pauses, chip movements and counts last at a
// speed, as a multiple of the normal pace (1 for GameSpeed::Normal, less for the faster ones).
double TimeScale(GameSpeed speed);

// The replay table's pace at a replay speed, as a multiple of the table's normal pace (1 for
// ReplaySpeed::Normal, more for the slow one, less for the fast one).
double ReplayTimeScale(ReplaySpeed speed);

// The spellings of the values in the file ("normal", "strong", ...), and back; std::nullopt for a
// word that is none of them.
const char* GameSpeedName(GameSpeed speed);
std::optional<GameSpeed> GameSpeedFromName(const std::string& name);
const char* OpponentLevelName(OpponentLevel level);
std::optional<OpponentLevel> OpponentLevelFromName(const std::string& name);
const char* ReplaySpeedName(ReplaySpeed speed);
std::optional<ReplaySpeed> ReplaySpeedFromName(const std::string& name);
const char* RulesChoiceName(RulesChoice rules);
std::optional<RulesChoice> RulesChoiceFromName(const std::string& name);
