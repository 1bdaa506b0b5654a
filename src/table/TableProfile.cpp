#include "table/TableProfile.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "ai/TableNotes.h"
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

void SaveTableInProgress(const TableState& table) {
  // The strong players' reads are committed with the table they were taken at.
  TheProfileStore().gameFiles["notes"] = TableNotesText(TheTableOpponents());
  SaveGameInProgress(table);
}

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

// The record of the profile's games: its own beside the profile file, or the one in the folder
// asked for.
std::string RecordPathOf(const Profile& profile) {
  const std::string& folder = Settings().folder;
  if (folder.empty()) return GamesRecordPathOf(profile.name);
  std::error_code error;
  std::filesystem::create_directories(PathOf(folder), error);
  return folder + "/" + GamesRecordFileName(profile.name);
}

// A line for the record, kept with the profile's next save until it is written.
void AddLineToRecord(const Profile& profile, const std::string& line) {
  PendingAppend append;
  append.file = RecordPathOf(profile);
  append.text = line;
  append.mark = line.substr(0, line.size() - 1);
  AddToRecord(std::move(append));
}

void AddToGamesRecord(const Profile& profile, bool won, const GameParams& params, int32_t hands, int64_t tournament,
                      int32_t chipsLeft, bool abandoned = false) {
  FinishedGame game;
  game.tournament = tournament;
  game.chipsLeft = std::max(chipsLeft, 0);
  game.abandoned = abandoned;
  game.endTime = RecordTime();
  game.kind = params.kind;
  game.betType = params.betType;
  game.seats = PlayerCount(params);
  game.startMoney = StartMoney(params);
  game.won = won;
  game.hands = hands;
  game.moneyAfter = profile.money;
  AddLineToRecord(profile, GameLine(game));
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

void RecordGameEnd(bool won, int32_t winnings, const GameParams& params, int32_t hands, int64_t tournament,
                   int32_t chipsLeft) {
  ProfileStore& store = TheProfileStore();
  Profile profile = store.currentProfile;
  ++profile.gamesPlayed;
  if (won) {
    ++profile.gamesWon;
    profile.money += winnings;
  }
  StoreCurrentProfile(profile);
  store.savedGame = false;
  store.handInProgress.clear();
  if (Settings().enabled && !store.profiles.empty())
    AddToGamesRecord(profile, won, params, hands, tournament, chipsLeft);
  SaveProfile();
}

void RecordGivenUpGame(int64_t tournament) {
  ProfileStore& store = TheProfileStore();
  if (!HasGameToContinue(store) || store.profiles.empty()) return;
  int32_t chips = 0;
  for (const Player& seat : store.savedTable.players)
    if (seat.IsHuman()) chips = seat.money + seat.bet;
  store.savedGame = false;
  store.handInProgress.clear();
  if (Settings().enabled)
    AddToGamesRecord(store.currentProfile, false, store.params, HandsPlayed(store.savedTable, store.params), tournament,
                     chips, true);
  SaveProfile();
}

bool StartAgainAfterBankruptcy() {
  ProfileStore& store = TheProfileStore();
  Profile profile = store.currentProfile;
  if (store.profiles.empty() || profile.money >= BankruptBelow || store.savedGame) return false;
  profile.money = NewProfileMoney;
  StoreCurrentProfile(profile);
  // The restart's line is committed with the new money, so the record never misses it.
  if (Settings().enabled) AddLineToRecord(profile, RestartLine(RecordRestart{RecordTime(), profile.money, 0}));
  SaveProfile();
  Log::Writef("%s starts again with $%d", profile.name.c_str(), int(profile.money));
  return true;
}
