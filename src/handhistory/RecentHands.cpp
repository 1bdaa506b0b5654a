#include "handhistory/RecentHands.h"

#include <ctime>
#include <filesystem>

#include "base/CalendarTime.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Notices.h"
#include "base/Utf8Path.h"
#include "handhistory/HandHistoryFiles.h"
#include "profile/PendingRecord.h"
#include "text/TextTable.h"

namespace {

bool Listable(const ReadHand& hand) {
  return hand.problems.empty() && hand.heroIndex >= 0 && size_t(hand.heroIndex) < hand.seats.size();
}

RecentHand EntryOf(ReadHand&& hand) {
  RecentHand entry;
  const ReadSeat& hero = hand.seats[size_t(hand.heroIndex)];
  entry.when = LocalDateAndTime(hand.startedAt);
  entry.cards = hero.cards;
  entry.result = hero.endChips - hero.startChips;
  entry.hand = std::move(hand);
  return entry;
}

// Where the last `count` hands before `end` begin: the reader takes each run of lines between
// empty lines as one hand, so a text cut at the start of such a run reads the same hands from
// there on. 0 when the text holds no more than `count` before `end`.
size_t StartOfLastHands(const std::string& text, size_t end, size_t count) {
  for (size_t i = end; i-- > 0;) {
    const bool starts = text[i] != '\n' && (i == 0 || (text[i - 1] == '\n' && (i < 2 || text[i - 2] == '\n')));
    if (starts && --count == 0) return i;
  }
  return 0;
}

}  // namespace

std::string LocalDateAndTime(int64_t unixSeconds) {
  const std::time_t when = std::time_t(unixSeconds);
  std::tm local{};
  if (!LocalTimeOf(when, local)) return "";
  return Format("%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                local.tm_min);
}

std::string HandGameText(const ReadHand& hand) {
  // Text keys: the variants by GameKind.
  static const char* const VariantKeys[3] = {"StatsOmaha", "StatsHoldem", "StatsStud"};
  // Text keys: the bettings by betType.
  static const char* const BettingKeys[3] = {"HandListLimit", "HandListNoLimit", "HandListPotLimit"};
  if (hand.kind < 0 || hand.kind > 2) return hand.game;
  TextTable& texts = TheTextTable();
  return texts.GetText(VariantKeys[hand.kind]) + " " + texts.GetText(BettingKeys[hand.betType >= 0 && hand.betType < 3 ? hand.betType : 0]);
}

DayHandsLeftOut RecentHandsOfDay(const std::string& text, size_t most, std::vector<RecentHand>& list) {
  DayHandsLeftOut leftOut;
  // A long day's file is read from its end, only as far back as the list needs.
  for (size_t end = text.size(); end > 0 && list.size() < most;) {
    const size_t start = StartOfLastHands(text, end, most - list.size());
    std::vector<ReadHand> hands = ReadHandHistory(text.substr(start, end - start));
    for (auto it = hands.rbegin(); it != hands.rend() && list.size() < most; ++it) {
      if (Listable(*it)) {
        list.push_back(EntryOf(std::move(*it)));
      } else if (leftOut.hands++ == 0) {
        leftOut.newest = it->number;
      }
    }
    end = start;
  }
  return leftOut;
}

std::vector<RecentHand> RecentHands(const std::string& folder, const std::string& profileName, size_t most) {
  std::vector<RecentHand> list;
  for (const HandHistoryDayFile& file : ProfileDayFiles(folder, profileName)) {
    if (list.size() >= most) break;
    std::vector<uint8_t> bytes;
    if (!ReadGameFile(file.path, bytes, MaxRecordFileBytes)) continue;
    const DayHandsLeftOut leftOut = RecentHandsOfDay(std::string(bytes.begin(), bytes.end()), most, list);
    if (leftOut.hands > 0) {
      const std::string name = Utf8Of(PathOf(file.path).filename());
      Log::Warningf("Hand history %s: hand #%lld does not read and is left out of the list%s", name.c_str(),
                    (long long)leftOut.newest,
                    leftOut.hands > 1 ? Format(", with %d more", leftOut.hands - 1).c_str() : "");
      AddNotice("RecordLinesSkipped", file.path);
    }
  }
  return list;
}
