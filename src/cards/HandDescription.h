#pragma once
// The player's hand in words, for the seat display: the category's name and the ranks that make
// it, on up to three lines separated by "\n", from the texts of TheTextTable() at the time of the
// call (a language change shows at once). No cards give "".
//
// Texts used: "RoyalFlush", "StraightFlush", "HighestCard", "FourOfaKind", "FullHouse", "AND",
// "Flush", "Straight", "ThreeOfaKind", "TwoPairs", "OnePair", and the rank names "TWO" to "ACE"
// (singular) and "TWOES" to "ACES" (plural).
#include <string>

#include "cards/HandMask.h"
#include "cards/HandValue.h"

class TextTable;

std::string DescribeHand(const HandMask& mask);
// The same for an already evaluated hand, with the given table.
std::string DescribeHandValue(HandValue value, TextTable& texts);
