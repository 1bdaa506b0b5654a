#include "table/TableOpponentsFile.h"

#include <cstdio>
#include <sstream>

#include "ai/TableNotes.h"
#include "base/KeyValueFile.h"
#include "base/Notices.h"
#include "base/Log.h"
#include "base/Random.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"
#include "settings/PlayerSettings.h"

namespace {

std::optional<OpponentMix>& MixOverride() {
  static std::optional<OpponentMix> mix;
  return mix;
}

const char* MixName(OpponentMix mix) {
  switch (mix) {
    case OpponentMix::Strong: return "strong";
    case OpponentMix::Mixed: return "mixed";
    case OpponentMix::Classic:
    default: return "classic";
  }
}

std::string SeatKey(int32_t seat) { return "seat" + std::to_string(seat); }

// The path for the current profile, "" without one.
std::string CurrentPath() {
  const ProfileStore& store = TheProfileStore();
  if (store.profiles.empty()) return {};
  return OpponentsFilePath(store.currentProfile.name);
}

}  // namespace

std::string OpponentsFilePath(const std::string& profileName) {
  std::string path = ProfileFilePath(profileName);
  const std::string suffix = ".sav";
  if (path.size() < suffix.size() || path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) return {};
  return path.substr(0, path.size() - suffix.size()) + ".opponents";
}

void DealOpponentsForNewGame(const TableState& table) {
  const OpponentMix mix = MixOverride().value_or(
      CurrentSettings().opponents == OpponentLevel::Strong ? OpponentMix::Strong : OpponentMix::Classic);
  // Seeded from the state without a draw, so the game's own sequence goes on as before.
  TheTableOpponents().Deal(table, mix, RandomState());
  const std::string path = CurrentPath();
  if (path.empty()) return;
  KeyValueFile file;
  file.Load(path);
  file.Set("opponents", MixName(mix));
  for (int32_t seat = HumanSeat + 1; seat <= MaxSeatNumber; ++seat) {
    const SeatRecord& record = TheTableOpponents().Record(seat);
    file.Set(SeatKey(seat), record.strong ? std::string("strong ") + StrongStyleName(record.style) : "classic");
  }
  if (!file.Save(path)) Log::Warningf("Cannot write %s; the game in progress will continue with classic players", path.c_str());
}

namespace {

// The seats' levels and styles as the file gives them.
void LoadSeatLevels(const TableState& table, TableOpponents& opponents) {
  const std::string path = CurrentPath();
  KeyValueFile file;
  if (path.empty() || !file.Load(path)) return;
  for (const Player& seat : table.players) {
    if (seat.IsHuman()) continue;
    const std::optional<std::string> line = file.Get(SeatKey(seat.seat));
    if (!line) continue;
    std::istringstream words(*line);
    std::string level, styleName;
    words >> level >> styleName;
    if (level == "classic") continue;
    StrongStyle style = StrongStyle::Solid;
    if (level != "strong" || (!styleName.empty() && !StrongStyleFromName(styleName, style))) {
      Log::Warningf("%s: \"%s = %s\" does not read; that seat plays as a classic player", path.c_str(),
                    SeatKey(seat.seat).c_str(), line->c_str());
      AddNotice("RecordLinesSkipped", path);
      continue;
    }
    opponents.SetSeat(seat.seat, true, style);
  }
}

// The notes kept with the saved table; a game saved before there were notes starts them afresh.
void LoadNotes(TableOpponents& opponents) {
  const ProfileStore& store = TheProfileStore();
  const auto notes = store.gameFiles.find("notes");
  if (notes == store.gameFiles.end()) return;
  std::string problem;
  if (!ReadTableNotes(notes->second, opponents, problem))
    Log::Warningf("%s: \"%s\" does not read; the computer players start their notes of this game afresh",
                  GameSideFilePath(store.currentProfile.name, "notes").c_str(), problem.c_str());
}

}  // namespace

void LoadOpponentsOfSavedGame(const TableState& table) {
  TableOpponents& opponents = TheTableOpponents();
  opponents.Clear();
  opponents.Seed(RandomState());
  LoadSeatLevels(table, opponents);
  LoadNotes(opponents);
}

void SetOpponentMixForNewGames(std::optional<OpponentMix> mix) { MixOverride() = mix; }
