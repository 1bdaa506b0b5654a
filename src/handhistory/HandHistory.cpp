#include "handhistory/HandHistory.h"

#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/Files.h"
#include "base/Log.h"
#include "profile/ProfilePaths.h"

namespace {

int64_t SystemSeconds() { return int64_t(std::time(nullptr)); }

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
  localtime_r(&when, &local);
  return Folder() + "/" + HandHistoryFileName(profileName, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

constexpr int64_t NumbersTaken = 100;  // hand numbers reserved with one write of the file

// A missing or unreadable file starts the numbering at 1.
void HandHistory::LoadCounter(const std::string& path) {
  counterPath_ = path;
  nextHand_ = reservedUpTo_ = 1;
  game_ = 0;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return;
  const std::string text(bytes.begin(), bytes.end());
  long long next = 0;
  if (std::sscanf(text.c_str(), "next-hand %lld", &next) != 1 || next < 1) {
    Log::Warningf("The hand numbers in %s are damaged; numbering starts again", path.c_str());
    return;
  }
  nextHand_ = reservedUpTo_ = next;
}

int64_t HandHistory::TakeHandNumber() {
  const int64_t number = nextHand_++;
  if (number < reservedUpTo_) return number;
  reservedUpTo_ = number + NumbersTaken;
  std::error_code error;
  std::filesystem::create_directories(Folder(), error);
  char text[64];
  const int n = std::snprintf(text, sizeof text, "next-hand %" PRId64 "\n", reservedUpTo_);
  if (!WriteFileAtomic(counterPath_, std::vector<uint8_t>(text, text + n)))
    Log::Warningf("Cannot write the hand numbers to %s", counterPath_.c_str());
  return number;
}

// The numbers are read again when the profile or the folder changes; a fresh game, or one of
// another profile, gets a new table name.
void HandHistory::TableOpened(const TableState& table, bool continued, const std::string& profileName) {
  if (!enabled_) return;
  std::error_code error;
  const std::string path = std::filesystem::absolute(Folder() + "/" + HandCounterFileName(profileName), error).string();
  const bool sameProfile = profileName == profile_ && path == counterPath_;
  profile_ = profileName;
  if (!sameProfile) LoadCounter(path);
  if (!continued) game_ = 0;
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
  const int64_t number = TakeHandNumber();
  if (game_ == 0) game_ = number;
  const std::string text = hand_->Finish(table, number, "Game " + std::to_string(game_)) + "\n\n\n";
  const std::string path = DayFilePath(profile_, hand_->StartedAt());
  hand_.reset();
  Append(path, text);
}

void HandHistory::Append(const std::string& path, const std::string& text) {
  std::error_code error;
  std::filesystem::create_directories(Folder(), error);
  std::FILE* file = std::fopen(path.c_str(), "ab");
  bool ok = file != nullptr;
  if (ok) ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
  if (file) ok = std::fclose(file) == 0 && ok;
  if (!ok) Log::Warningf("Cannot append the hand to the hand history %s", path.c_str());
}
