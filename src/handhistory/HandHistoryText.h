#pragma once
// The words of the hand-history layout that hand trackers read: cards, amounts, the names of the
// games and of the hands, the time stamp. Always English, whatever the language of the game.
#include <cstdint>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/HandValue.h"
#include "tablemodel/GameParams.h"

// "Ah", "Td", "7c": the rank (2 to 9, T, J, Q, K, A) and the suit letter; the suit codes 0 to 3
// are clubs, diamonds, hearts and spades, as on the card faces. "??" for a card that is not real.
std::string CardText(const Card& card);
// The cards one after another, separated by single spaces.
std::string CardsText(const std::vector<Card>& cards);

// An amount of chips as the tournament layout writes it: "1500", no currency, no separators.
std::string Chips(int64_t amount);

// The level of a tournament in Roman numerals: "I", "IV", "XII". "" below 1.
std::string RomanNumeral(int level);

// The hand's name as the layout gives it: "high card Ace", "a pair of Kings", "two pair, Aces and
// Eights", "three of a kind, Sevens", "a straight, Nine to King" ("Ace to Five" for the wheel),
// "a flush, Ace high", "a full house, Kings full of Fours", "four of a kind, Aces", "a straight
// flush, Five to Nine", "a Royal Flush". "" for the value 0 (no cards).
std::string EnglishHandName(HandValue value);

// What the showdown adds to a shown hand's name when the hands shown before it carry the same
// name (`bestBefore`, the best value shown so far; 0 for none): " - Ace kicker" or
// " - King+Jack kicker" (the kickers from the first down to the one that decided) for a better
// hand, " - lower kicker" for a worse one, " - lower cards" for a worse flush. "" for a tie, for
// a hand whose name differs from the best one's, and for hands without kickers (straights, full
// houses, a better flush).
std::string KickerText(HandValue shown, HandValue bestBefore);

// "Hold'em Limit", "Hold'em No Limit", "Omaha Limit", "Omaha No Limit", "7 Card Stud Limit",
// "7 Card Stud No Limit".
std::string GameName(const GameParams& params);

// The stakes of a level in the header: "5/10" for a no-limit Hold'em or Omaha game at a stake of
// 10 (the blinds), "10/20" for the limit games and Seven Card Stud (the bet and twice the bet).
std::string StakesText(const GameParams& params, int32_t stake);

// The level of a stake: 1 at the game's initial stake, one more for every doubling since.
int StakeLevel(const GameParams& params, int32_t stake);

// The wall-clock time (seconds since 1970, UTC) as the US Eastern time the layout uses, daylight
// saving by the US rules of 2007: "2026/12/20 22:09:47", the hour without a leading zero.
std::string EasternTime(int64_t unixSeconds);
