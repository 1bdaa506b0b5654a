// The estimates' fast card-room Omaha hand against a plain search of every five of two own and
// three board cards, on random deals of every board size, and with a floor.
#include "ai/OmahaTwoAndThree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "cards/HandEvaluator.h"

namespace {

using twoandthree::KeyedCard;

KeyedCard Keyed(int number) {
  const int rank = number / 4 + 2, suit = number % 4;
  return {handeval::CardKeys[size_t(16 * suit + rank)], CardBit(rank, suit)};
}

HandValue Searched(const std::vector<int>& own, const std::vector<int>& board) {
  HandValue best = 0;
  for (size_t a = 0; a < own.size(); ++a)
    for (size_t b = a + 1; b < own.size(); ++b)
      for (size_t i = 0; i < board.size(); ++i)
        for (size_t j = i + 1; j < board.size(); ++j)
          for (size_t k = j + 1; k < board.size(); ++k) {
            HandMask five;
            for (int n : {own[a], own[b], board[i], board[j], board[k]}) five.bits |= Keyed(n).bit;
            five.count = 5;
            best = std::max(best, EvaluateHand(five));
          }
  return best;
}

TEST(OmahaTwoAndThreeTest, AgreesWithEveryFiveOfTwoAndThree) {
  ASSERT_TRUE(PrepareHandEvaluator());
  std::mt19937 random(31);
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  int differ = 0, floorsBroken = 0;
  for (int deal = 0; deal < 30000; ++deal) {
    std::shuffle(deck.begin(), deck.end(), random);
    const int boardCount = 3 + deal % 3;
    const int ownCount = deal % 2 ? 4 : 2;
    const std::vector<int> own(deck.begin(), deck.begin() + ownCount);
    const std::vector<int> board(deck.begin() + 4, deck.begin() + 4 + boardCount);
    KeyedCard ownCards[4], boardCards[5];
    for (int k = 0; k < ownCount; ++k) ownCards[k] = Keyed(own[size_t(k)]);
    for (int k = 0; k < boardCount; ++k) boardCards[k] = Keyed(board[size_t(k)]);
    twoandthree::Board onBoard(boardCards, boardCount);
    const HandValue expected = Searched(own, board);
    differ += onBoard.Best(ownCards, ownCount) != expected;
    // With a floor the value is exact above it, and never above it otherwise; the same board
    // serves the second hand with what it kept of the first.
    const HandValue floor = HandValue(random() % uint32_t(std::max(expected, 1) * 2));
    const HandValue above = onBoard.Best(ownCards, ownCount, floor);
    floorsBroken += expected > floor ? above != expected : above > floor;
    // A fixed board of four or five cards gives every pair its value from its table.
    if (boardCount > 3 && ownCount == 2) {
      const twoandthree::FixedBoard fixed(boardCards, boardCount);
      differ += fixed.Of(ownCards[0], ownCards[1]) != expected;
    }
  }
  EXPECT_EQ(differ, 0);
  EXPECT_EQ(floorsBroken, 0);
}

}  // namespace
