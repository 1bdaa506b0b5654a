#pragma once
// What a profile's hand histories say about its play, for the statistics panel: the hands it won
// at a showdown and without one, the most it won and lost in one hand, the biggest pot it took,
// and for each game (a tournament of the files) its hands, the player's finishing place and the
// biggest pot of its hands. The player is the seat each hand was dealt to ("Dealt to"); a hand
// the reader finds a problem in is left out.
#include <cstdint>
#include <string>
#include <vector>

#include "handhistory/HandHistoryReader.h"

struct HistoryGame {
  int64_t tournament = 0;
  int64_t startedAt = 0;   // its first hand's time, seconds since 1970 (UTC)
  int kind = -1;           // a GameKind; -1 when the files do not name it
  int betType = 0;         // as ReadHand gives it
  int seats = 0;           // the seats of its table
  int hands = 0;
  int place = 0;           // the player's finishing place, 1 the winner; 0 while the files do not tell
  int64_t biggestPot = 0;  // the biggest total pot of its hands
};

struct HistoryFigures {
  int64_t hands = 0;               // the player's hands
  int64_t wonAtShowdown = 0;       // hands he took chips from with cards shown at the end
  int64_t wonWithoutShowdown = 0;  // hands he took chips from with no cards shown
  int64_t mostWon = 0;             // the most one hand added to his stack; 0 when none did
  int64_t mostLost = 0;            // the most one hand took from it, as a positive amount
  int64_t biggestPotWon = 0;       // the most he collected in one hand
  std::vector<HistoryGame> games;  // oldest first
};

// The figures of `hands` (in the order they were played).
HistoryFigures HistoryFiguresOf(const std::vector<ReadHand>& hands);

// The same over every day file of the profile `profileName` (Windows-1251) in `folder`.
HistoryFigures HistoryFiguresInFolder(const std::string& folder, const std::string& profileName);
