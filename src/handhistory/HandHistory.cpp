#include "handhistory/HandHistory.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/CalendarTime.h"
#include "base/Files.h"
#include "base/KeyValueFile.h"
#include "base/Log.h"
#include "base/Utf8Path.h"
#include "profile/ProfilePaths.h"

namespace {

int64_t SystemSeconds() { return int64_t(std::time(nullptr)); }

constexpr int64_t NumbersTaken = 100;  // numbers reserved with one write of the file
constexpr const char* NumbersFileName = "numbers.ini";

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
  // Far above any time in milliseconds the file cannot be right, and the sum below could overflow.
  if (std::sscanf(text->c_str(), "%lld %c", &next, &rest) != 1 || next < 0 || next > (1LL << 60)) {
    Log::Warningf("The hand numbers in %s are damaged; they go on from the time", path.c_str());
    return 0;
  }
  return next;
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
  }
  if (nextNumber_ >= reservedUpTo_) Reserve();
  return nextNumber_++;
}

// The next hundred numbers from the file, or from the time when it lags behind (a missing file, a
// folder copied from elsewhere); the file keeps the first number after them.
void HandHistory::Reserve() {
  KeyValueFile file;
  file.Load(numbersPath_);
  const int64_t fromTime = std::max<int64_t>(Now(), 0) * 1000;
  nextNumber_ = std::max({nextNumber_, StoredNext(file, numbersPath_), fromTime, int64_t(1)});
  reservedUpTo_ = nextNumber_ + NumbersTaken;
  if (!file.Get("next"))
    file = KeyValueFile::Parse("# Hand and tournament numbers of this folder's hand histories: every number below\n"
                               "# next has been handed out.\n");
  file.Set("next", std::to_string(reservedUpTo_));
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
  if (continued && (!sameProfile || tournament_ == 0)) {
    KeyValueFile file;
    file.Load(path);
    long long stored = 0;
    const std::optional<std::string> text = file.Get("tournament");
    tournament_ = text && std::sscanf(text->c_str(), "%lld", &stored) == 1 && stored > 0 ? stored : 0;
  }
  if (!continued || tournament_ == 0) StartTournament();
  if (!continued || !sameProfile || !hand_ || !hand_->SameHandAs(table)) hand_.reset();
}

void HandHistory::HandStarted(const TableState& table, const GameParams& params) {
  if (!enabled_) return;
  hand_.emplace(table, params, Now());
}

void HandHistory::Posted(const Player& seat, ForcedBet bet) {
  if (hand_) hand_->Posted(seat, bet);
}

void HandHistory::StreetDealt(const TableState& table) {
  if (hand_) hand_->StreetDealt(table);
}

void HandHistory::Acted(const Player& seat) {
  if (hand_) hand_->Acted(seat);
}

void HandHistory::BetsCollected() {
  if (hand_) hand_->BetsCollected();
}

void HandHistory::PotShare(const std::vector<int32_t>& eligible, int32_t seat, int32_t chips) {
  if (hand_) hand_->PotShare(eligible, seat, chips);
}

void HandHistory::HandEnded(const TableState& table) {
  if (!hand_) return;
  if (!enabled_) {
    hand_.reset();
    return;
  }
  if (tournament_ == 0) StartTournament();
  const int64_t number = TakeNumber();
  const std::string text = hand_->Finish(table, number, tournament_) + "\n\n\n";
  const std::string path = DayFilePath(profile_, hand_->StartedAt());
  hand_.reset();
  Append(path, text);
}

void HandHistory::Append(const std::string& path, const std::string& text) {
  std::error_code error;
  std::filesystem::create_directories(PathOf(Folder()), error);
  std::FILE* file = OpenFile(path, "a");
  bool ok = file != nullptr;
  if (ok) ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
  if (file) ok = std::fclose(file) == 0 && ok;
  if (!ok) Log::Warningf("Cannot append the hand to the hand history %s", path.c_str());
}
