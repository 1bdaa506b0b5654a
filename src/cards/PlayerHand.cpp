#include "cards/PlayerHand.h"

#include <algorithm>

#include "cards/HandDescription.h"
#include "cards/HandEvaluator.h"

std::vector<Card> BestOmahaPair(const std::vector<Card>& own, const std::vector<Card>& board) {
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
    HandValue value = EvaluateHand(mask);
    if (value > bestValue) {
      bestValue = value;
      best = pair;
    }
  }
  if (!best) return {};
  return {own[best[0]], own[best[1]]};
}

HandMask PlayerHandMask(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha) {
  return MakeHandMask(omaha ? BestOmahaPair(own, board) : own, board);
}

HandValue HandValueOf(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha) {
  return EvaluateHand(PlayerHandMask(own, board, omaha));
}

std::string DescribeHandOf(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha) {
  return DescribeHand(PlayerHandMask(own, board, omaha));
}
