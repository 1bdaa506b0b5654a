#pragma once
// The player's recent hands, for the list he picks a hand to see again from: read from his
// hand-history day files (handhistory/HandHistoryFiles.h) with the game's reader
// (handhistory/HandHistoryReader.h), newest first.
//
// A hand the reader finds fault with (a line it does not know, chips that do not add up), or one
// without the player's own cards, is left out of the list; each file with such hands writes one
// warning line naming the file, the first such hand's number and how many were left out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "handhistory/HandHistoryReader.h"

struct RecentHand {
  ReadHand hand;
  std::string when;         // local date and time the hand started: "2026-12-21 14:05"
  std::vector<Card> cards;  // the player's own cards in the order dealt (a Stud hand's up cards too)
  int64_t result = 0;       // his chips at the end of the hand less those at its start
};

constexpr size_t RecentHandsShown = 200;  // the list's hands

// At most `most` hands of the profile `profileName` (Windows-1251) from its files in `folder`,
// the newest first: the day files from the latest day back, each file's hands from its last.
// Only as many files are read as the hands need. Empty when there are none.
std::vector<RecentHand> RecentHands(const std::string& folder, const std::string& profileName,
                                    size_t most = RecentHandsShown);

// The part of RecentHands for the text of one day file: appends its hands to `list`, the newest
// first, until `list` holds `most`, reading the text from its end only as far back as that needs.
// Says how many hands it met that it left out, and the number of the newest of them.
struct DayHandsLeftOut {
  int hands = 0;
  int64_t newest = 0;
};
DayHandsLeftOut RecentHandsOfDay(const std::string& text, size_t most, std::vector<RecentHand>& list);

// "yyyy-mm-dd hh:mm" of `unixSeconds` in local time.
std::string LocalDateAndTime(int64_t unixSeconds);

// The hand's game and betting in the player's language ("Hold'em No Limit"); the layout's name of
// the game for a game the reader did not know.
std::string HandGameText(const ReadHand& hand);
