#include "table/TableProfile.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/Log.h"
#include "base/Utf8Path.h"
#include "profile/GamesRecord.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"

GameParams TableParams() { return TheProfileStore().params; }

std::string HumanProfileName() { return TheProfileStore().currentProfile.name; }

bool TakeSavedTable(TableState& table) {
  ProfileStore& store = TheProfileStore();
  if (!HasGameToContinue(store)) return false;
  table = store.savedTable;
  return true;
}

bool ChargeStartMoney(int32_t amount) {
  ProfileStore& store = TheProfileStore();
  if (store.profiles.empty()) return true;
  Profile profile = store.currentProfile;
  if (profile.money < amount) {
    Log::Writef("The profile cannot pay the start money of %i; no game started", int(amount));
    return false;
  }
  profile.money -= amount;
  StoreCurrentProfile(profile);
  return true;
}

void SaveTableInProgress(const TableState& table) { SaveGameInProgress(table); }

void ForgetFinishedGame() {
  TheProfileStore().savedGame = false;
  SaveProfile();
}

namespace {

struct RecordSettings {
  bool enabled = true;
  std::string folder;
  int64_t (*clock)() = nullptr;
};

RecordSettings& Settings() {
  static RecordSettings settings;
  return settings;
}

int64_t RecordTime() {
  if (Settings().clock) return Settings().clock();
  return int64_t(std::time(nullptr));
}

void AppendToGamesRecord(const Profile& profile, bool won, const GameParams& params, int32_t hands) {
  FinishedGame game;
  game.endTime = RecordTime();
  game.kind = params.kind;
  game.betType = params.betType;
  game.seats = PlayerCount(params);
  game.startMoney = StartMoney(params);
  game.won = won;
  game.hands = hands;
  game.moneyAfter = profile.money;
  const std::string& folder = Settings().folder;
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(PathOf(folder), error);
  }
  AppendFinishedGame(folder.empty() ? GamesRecordPathOf(profile.name) : folder + "/" + GamesRecordFileName(profile.name),
                     game);
}

}  // namespace

void SetGamesRecordFolder(const std::string& folder) { Settings().folder = folder; }
void SetGamesRecordEnabled(bool enabled) { Settings().enabled = enabled; }
bool GamesRecordEnabled() { return Settings().enabled; }
const std::string& GamesRecordFolder() { return Settings().folder; }
void SetGamesRecordClock(int64_t (*clock)()) { Settings().clock = clock; }

int32_t HandsPlayed(const TableState& table, const GameParams& params) {
  int64_t stake = InitialStake(params);
  int64_t doublings = 0;
  while (stake < table.stake && doublings < 62) {
    stake *= 2;
    ++doublings;
  }
  const int64_t hands = doublings * params.maxRaises + table.handsAtStake;
  return int32_t(std::clamp<int64_t>(hands, 0, INT32_MAX));
}

void RecordGameEnd(bool won, int32_t winnings, const GameParams& params, int32_t hands) {
  Profile profile = TheProfileStore().currentProfile;
  ++profile.gamesPlayed;
  if (won) {
    ++profile.gamesWon;
    profile.money += winnings;
  }
  StoreCurrentProfile(profile);
  TheProfileStore().savedGame = false;
  SaveProfile();
  if (Settings().enabled && !TheProfileStore().profiles.empty()) AppendToGamesRecord(profile, won, params, hands);
}
