#include "handhistory/HandHistory.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

#include "base/ByteStream.h"
#include "base/CalendarTime.h"
#include "base/Files.h"
#include "base/KeyValueFile.h"
#include "base/Log.h"
#include "base/Utf8Path.h"
#include "profile/ProfilePaths.h"
#include "profile/ProfileStore.h"

namespace {

constexpr int64_t LowestTournament = 1000000000000LL;       // 13 digits
constexpr int64_t HighestTournament = 999999999999999999LL;  // 18 digits

int64_t SystemSeconds() { return int64_t(std::time(nullptr)); }

constexpr int64_t NumbersTaken = 100;  // numbers reserved with one write of the file
constexpr const char* NumbersFileName = "numbers.ini";
// A number is the folder's installation part times SequenceEnd plus its place in the folder's
// sequence: at most eighteen digits, as trackers store them.
constexpr int64_t InstallationParts = 100000;
constexpr int64_t SequenceEnd = 10000000000000;  // 10^13 ms: the year 2286

std::string AbsolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(PathOf(path), error);
  return error ? path : Utf8Of(absolute.lexically_normal());
}

// The stored number; 0 for a missing file, and for a damaged one (with a log line): the time then
// keeps the numbers new.
int64_t StoredNext(const KeyValueFile& file, const std::string& path) {
  const std::optional<std::string> text = file.Get("next");
  if (!text) return 0;
  long long next = 0;
  char rest = 0;
  // Far above any time in milliseconds the file cannot be right, and the number would overflow.
  if (std::sscanf(text->c_str(), "%lld %c", &next, &rest) != 1 || next < 0 || next >= SequenceEnd) {
    Log::Warningf("The hand numbers in %s are damaged; they go on from the time", path.c_str());
    return 0;
  }
  return next;
}

// The tournament number of a profile's file; 0 (with a warning for a number the game never gives,
// which then starts a new tournament) when it has none.
int64_t StoredTournament(const std::string& path) {
  KeyValueFile file;
  file.Load(path);
  long long stored = 0;
  const std::optional<std::string> text = file.Get("tournament");
  char rest = 0;
  const bool read = text && std::sscanf(text->c_str(), "%lld %c", &stored, &rest) == 1;
  const int64_t tournament = read && stored >= LowestTournament && stored <= HighestTournament ? stored : 0;
  if (text && !tournament)
    Log::Warningf("The tournament number in %s is not one the game gives; the game goes on as a new one", path.c_str());
  return tournament;
}

// The folder's installation part, 0 to InstallationParts - 1; -1 for a missing or damaged one
// (a damaged one with a log line). Earlier versions numbered as if their part were 0.
int64_t StoredInstallation(const KeyValueFile& file, const std::string& path) {
  const std::optional<std::string> text = file.Get("installation");
  if (!text) return -1;
  long long part = 0;
  char rest = 0;
  if (std::sscanf(text->c_str(), "%lld %c", &part, &rest) != 1 || part < 0 || part >= InstallationParts) {
    Log::Warningf("The installation part of the hand numbers in %s is damaged; a new one is drawn", path.c_str());
    return -1;
  }
  return part;
}

// Drawn from the system's entropy, not from the game's generator: two copies started in the same
// millisecond must not draw the same part. Never 0, the part of the earlier versions' numbers.
int64_t NewInstallation() {
  std::random_device entropy;
  return int64_t(std::uniform_int_distribution<int64_t>(1, InstallationParts - 1)(entropy));
}

}  // namespace

HandHistory& TheHandHistory() {
  static HandHistory history;
  return history;
}

std::string HandHistory::Folder() const { return folder_.empty() ? HandHistoryDirectory() : folder_; }

int64_t HandHistory::Now() const { return clock_ ? clock_() : SystemSeconds(); }

std::string HandHistory::DayFilePath(const std::string& profileName, int64_t unixSeconds) const {
  const std::time_t when = std::time_t(unixSeconds);
  std::tm local{};
  LocalTimeOf(when, local);
  return Folder() + "/" + HandHistoryFileName(profileName, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

int64_t HandHistory::TakeNumber() {
  const std::string path = AbsolutePath(Folder() + "/" + NumbersFileName);
  if (path != numbersPath_) {
    numbersPath_ = path;
    nextNumber_ = reservedUpTo_ = 0;
    installation_ = -1;
  }
  if (nextNumber_ >= reservedUpTo_) Reserve();
  return installation_ * SequenceEnd + nextNumber_++;
}

// The next hundred places of the sequence from the file, or from the time when it lags behind (a
// missing file, a folder copied from elsewhere); the file keeps the first place after them, and the
// folder's installation part, drawn once.
void HandHistory::Reserve() {
  KeyValueFile file;
  file.Load(numbersPath_);
  const int64_t fromTime = std::max<int64_t>(Now(), 0) * 1000;
  nextNumber_ = std::max({nextNumber_, StoredNext(file, numbersPath_), fromTime, int64_t(1)});
  reservedUpTo_ = nextNumber_ + NumbersTaken;
  if (installation_ < 0) installation_ = StoredInstallation(file, numbersPath_);
  if (installation_ < 0) installation_ = NewInstallation();
  if (!file.Get("next"))
    file = KeyValueFile::Parse("# Hand and tournament numbers of this folder's hand histories: a number is the\n"
                               "# installation part times 10^13 plus its place in the sequence; every place below\n"
                               "# next has been handed out.\n");
  file.Set("next", std::to_string(reservedUpTo_));
  file.Set("installation", std::to_string(installation_));
  std::error_code error;
  std::filesystem::create_directories(PathOf(Folder()), error);
  if (!file.Save(numbersPath_)) Log::Warningf("Cannot write the hand numbers to %s", numbersPath_.c_str());
}

void HandHistory::StartTournament() {
  tournament_ = TakeNumber();
  if (profilePath_.empty()) return;
  KeyValueFile file;
  file.Load(profilePath_);
  file.Set("tournament", std::to_string(tournament_));
  std::error_code error;
  std::filesystem::create_directories(PathOf(Folder()), error);
  if (!file.Save(profilePath_)) Log::Warningf("Cannot write the tournament number to %s", profilePath_.c_str());
}

// A fresh game is a new tournament. A continued one goes on with the tournament of the profile's
// file when this run has not seen it yet; one from before tournaments were numbered (or a file
// that is gone) starts a new one.
void HandHistory::TableOpened(const TableState& table, bool continued, const std::string& profileName) {
  if (!enabled_) return;
  const std::string path = AbsolutePath(Folder() + "/" + HandCounterFileName(profileName));
  const bool sameProfile = profileName == profile_ && path == profilePath_;
  profile_ = profileName;
  profilePath_ = path;
  if (continued && (!sameProfile || tournament_ == 0)) tournament_ = StoredTournament(path);
  if (!continued || tournament_ == 0) StartTournament();
  const bool keep = continued && sameProfile && hand_ && hand_->SameHandAs(table);
  if (!keep) hand_.reset();
  // A hand the saved game holds from an earlier run goes on where it stood.
  if (!keep && continued && !FromStoredHand(TheProfileStore().handInProgress)) hand_.reset();
  if (hand_ && !hand_->SameHandAs(table)) hand_.reset();
  Publish();
}

int64_t HandHistory::TournamentOf(const std::string& profileName) const {
  if (!enabled_) return 0;
  const std::string path = AbsolutePath(Folder() + "/" + HandCounterFileName(profileName));
  if (profileName == profile_ && path == profilePath_ && tournament_ != 0) return tournament_;
  return StoredTournament(path);
}

void HandHistory::HandStarted(const TableState& table, const GameParams& params) {
  if (!enabled_) return;
  hand_.emplace(table, params, Now());
  if (tournament_ == 0) StartTournament();
  handNumber_ = TakeNumber();
  Publish();
}

void HandHistory::DropHand() {
  hand_.reset();
  TheProfileStore().handInProgress.clear();
}

// "<number> <hex of the record's stored form>".
std::string HandHistory::StoredHand() const {
  if (!hand_) return {};
  ByteWriter out;
  hand_->Write(out);
  static const char Hex[] = "0123456789abcdef";
  std::string text = std::to_string(handNumber_) + " ";
  text.reserve(text.size() + out.Size() * 2);
  for (uint8_t byte : out.Data()) {
    text += Hex[byte >> 4];
    text += Hex[byte & 15];
  }
  return text;
}

bool HandHistory::FromStoredHand(const std::string& text) {
  const size_t space = text.find(' ');
  if (space == std::string::npos || space > 19 || (text.size() - space - 1) % 2 != 0) return false;
  long long number = 0;
  if (std::sscanf(text.substr(0, space).c_str(), "%lld", &number) != 1 || number < 1) return false;
  std::vector<uint8_t> bytes;
  bytes.reserve((text.size() - space) / 2);
  auto nibble = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
  for (size_t i = space + 1; i + 1 < text.size(); i += 2) {
    const int high = nibble(text[i]), low = nibble(text[i + 1]);
    if (high < 0 || low < 0) return false;
    bytes.push_back(uint8_t(high * 16 + low));
  }
  ByteReader in(bytes);
  std::optional<HandRecord> record = HandRecord::Read(in);
  if (!record) {
    Log::Warning("The hand in progress kept with the saved game does not read; it is not written");
    return false;
  }
  hand_ = std::move(record);
  handNumber_ = number;
  return true;
}

// Without a profile (the simulator) there is no saved game to keep the hand with.
void HandHistory::Publish() {
  ProfileStore& store = TheProfileStore();
  store.handInProgress = store.profiles.empty() ? std::string() : StoredHand();
}

void HandHistory::Posted(const Player& seat, ForcedBet bet) {
  if (!hand_) return;
  hand_->Posted(seat, bet);
  Publish();
}

void HandHistory::StreetDealt(const TableState& table) {
  if (!hand_) return;
  hand_->StreetDealt(table);
  Publish();
}

void HandHistory::Acted(const Player& seat) {
  if (!hand_) return;
  hand_->Acted(seat);
  Publish();
}

void HandHistory::BetsCollected() {
  if (!hand_) return;
  hand_->BetsCollected();
  Publish();
}

void HandHistory::PotShare(const std::vector<int32_t>& eligible, int32_t seat, int32_t chips) {
  if (!hand_) return;
  hand_->PotShare(eligible, seat, chips);
  Publish();
}

void HandHistory::ShowOrder(const std::vector<int32_t>& seats) {
  if (hand_) hand_->ShowOrder(seats);
}

void HandHistory::HandEnded(const TableState& table) {
  if (!hand_) return;
  if (!enabled_) {
    hand_.reset();
    return;
  }
  if (tournament_ == 0) StartTournament();
  if (handNumber_ == 0) handNumber_ = TakeNumber();
  PendingAppend append;
  append.text = hand_->Finish(table, handNumber_, tournament_) + "\n\n\n";
  append.mark = append.text.substr(0, append.text.find('\n'));
  append.file = DayFilePath(profile_, hand_->StartedAt());
  hand_.reset();
  handNumber_ = 0;
  Publish();
  std::error_code error;
  std::filesystem::create_directories(PathOf(Folder()), error);
  AddToRecord(std::move(append));
}
