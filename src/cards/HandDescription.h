#pragma once
// The player's hand in words, for the seat display, on one line as a player says it: "Straight,
// ten high", "Full house, fours full of eights", "Two pair, aces and sixes", from the texts of
// TheTextTable() at the time of the call (a language change shows at once). No cards give "".
//
// Texts used: the categories "RoyalFlush", "StraightFlush", "FourOfaKind", "FullHouse", "Flush",
// "Straight", "ThreeOfaKind", "TwoPairs", "OnePair", "HighestCard"; the joining words "AND" and
// "FULLOF"; the patterns "HandTopped" (a category and the top card's word, as "%1, %2 high") and
// "HandOfRank" (a category and a rank's plural, as "%1, %2"); and five words of each rank: the
// plural "TWOES" to "ACES", the singular "TWO" to "ACE", the top card "TWOTOP" to "ACETOP", the
// ranks over a full house or in two pair "TWOESOVER" to "ACESOVER" and the pair under a full house
// "TWOESUNDER" to "ACESUNDER".
#include <string>

#include "cards/HandMask.h"
#include "cards/HandValue.h"

class TextTable;

std::string DescribeHand(const HandMask& mask);
// The same for an already evaluated hand, with the given table.
std::string DescribeHandValue(HandValue value, TextTable& texts);
