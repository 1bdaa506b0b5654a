#include "cards/PlayerHand.h"

#include <algorithm>

#include "cards/HandDescription.h"
#include "cards/HandEvaluator.h"

namespace {

// The best five of a pair of own cards and exactly three of the board's cards (the first five
// board cards); with fewer than three, the pair and the board.
HandMask PairWithThree(const Card& a, const Card& b, const std::vector<Card>& board) {
  HandMask pair;
  pair.Add(a);
  pair.Add(b);
  const size_t count = std::min<size_t>(board.size(), 5);
  if (count < 3) return MakeHandMask({a, b}, board);
  HandMask best = pair;
  HandValue bestValue = 0;
  for (size_t i = 0; i < count; ++i)
    for (size_t j = i + 1; j < count; ++j)
      for (size_t k = j + 1; k < count; ++k) {
        HandMask five = pair;
        five.Add(board[i]);
        five.Add(board[j]);
        five.Add(board[k]);
        const HandValue value = EvaluateHand(five);
        if (value > bestValue) {
          bestValue = value;
          best = five;
        }
      }
  return best;
}

}  // namespace

std::vector<Card> BestOmahaPair(const std::vector<Card>& own, const std::vector<Card>& board, OmahaHandRule rule) {
  static constexpr int Pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
  const int held = int(std::min<size_t>(own.size(), 4));
  HandMask boardMask;
  for (const Card& card : board) boardMask.Add(card);
  HandValue bestValue = 0;
  const int* best = nullptr;
  for (const auto& pair : Pairs) {
    if (pair[1] >= held) continue;
    HandMask mask = boardMask;
    mask.Add(own[pair[0]]);
    mask.Add(own[pair[1]]);
    if (rule == OmahaHandRule::ExactlyTwo) mask = PairWithThree(own[pair[0]], own[pair[1]], board);
    HandValue value = EvaluateHand(mask);
    if (value > bestValue) {
      bestValue = value;
      best = pair;
    }
  }
  if (!best) return {};
  return {own[best[0]], own[best[1]]};
}

HandMask PlayerHandMask(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha, OmahaHandRule rule) {
  if (omaha && rule == OmahaHandRule::ExactlyTwo) {
    const std::vector<Card> pair = BestOmahaPair(own, board, rule);
    if (pair.size() == 2) return PairWithThree(pair[0], pair[1], board);
  }
  return MakeHandMask(omaha ? BestOmahaPair(own, board) : own, board);
}

HandValue HandValueOf(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha, OmahaHandRule rule) {
  return EvaluateHand(PlayerHandMask(own, board, omaha, rule));
}

std::string DescribeHandOf(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha,
                           OmahaHandRule rule) {
  return DescribeHand(PlayerHandMask(own, board, omaha, rule));
}
