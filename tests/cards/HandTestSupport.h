#pragma once
// Helpers shared by the card tests: cards written as "As Td 2c", and a plain reference evaluator
// that follows the rules card by card, written independently of the table-driven one.
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/HandMask.h"
#include "cards/HandValue.h"

namespace cardtest {

// "A K Q J T 9 .. 2" then a suit letter: s = 0, h = 1, d = 2, c = 3. Separated by spaces.
std::vector<Card> ParseCards(const std::string& text);
HandMask MaskOf(const std::string& text);

struct RankSuit {
  int rank;
  int suit;
};

// The value of a set of distinct cards; `count` is what the mask would say (normally the size).
HandValue ReferenceValue(const std::vector<RankSuit>& cards, int count);
HandValue ReferenceValue(const HandMask& mask);

// The card rooms' Omaha hand by the reference evaluator: the best five of exactly two of `own`
// and exactly three of `board`, tried one by one.
HandValue ReferenceTwoAndThree(const std::vector<Card>& own, const std::vector<Card>& board);

}  // namespace cardtest
