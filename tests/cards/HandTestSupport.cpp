#include "HandTestSupport.h"

#include <algorithm>
#include <functional>
#include <sstream>

namespace cardtest {

std::vector<Card> ParseCards(const std::string& text) {
  static const std::string Ranks = "23456789TJQKA";
  static const std::string Suits = "shdc";
  std::vector<Card> cards;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    Card card;
    card.rank = int(Ranks.find(word[0])) + 2;
    card.suit = int(Suits.find(word[1]));
    cards.push_back(card);
  }
  return cards;
}

HandMask MaskOf(const std::string& text) { return MakeHandMask(ParseCards(text), {}); }

namespace {

HandValue Value(HandCategory c, std::vector<int> slots) {
  slots.resize(5, 0);
  return MakeHandValue(c, slots[0], slots[1], slots[2], slots[3], slots[4]);
}

// Top of the highest five-rank run in a presence table indexed 1 to 14 (1 mirrors the ace).
int RunTop(bool present[15]) {
  present[1] = present[14];
  for (int t = 14; t >= 5; --t) {
    bool all = true;
    for (int r = t - 4; r <= t; ++r) all = all && present[r];
    if (all) return t;
  }
  return 0;
}

// The ranks of all cards, highest first, with `made` cards of the given ranks taken out.
std::vector<int> Leftover(const std::vector<RankSuit>& cards, std::vector<int> made) {
  std::vector<int> ranks;
  for (const RankSuit& c : cards) ranks.push_back(c.rank);
  for (int r : made) ranks.erase(std::find(ranks.begin(), ranks.end(), r));
  std::sort(ranks.begin(), ranks.end(), std::greater<int>());
  return ranks;
}

std::vector<int> Take(std::vector<int> ranks, size_t n) {
  ranks.resize(std::min(ranks.size(), n));
  return ranks;
}

}  // namespace

HandValue ReferenceValue(const std::vector<RankSuit>& cards, int count) {
  int perRank[15] = {};
  for (const RankSuit& c : cards) ++perRank[c.rank];
  auto highestWith = [&](int atLeast, int except) {
    for (int r = 14; r >= 2; --r)
      if (r != except && perRank[r] >= atLeast) return r;
    return 0;
  };

  if (count >= 5) {
    int best = 0;
    for (int s = 0; s < 4; ++s) {
      bool present[15] = {};
      for (const RankSuit& c : cards)
        if (c.suit == s) present[c.rank] = true;
      best = std::max(best, RunTop(present));
    }
    if (best) return Value(HandCategory::StraightFlush, {0, 0, 0, 0, best});
  }
  if (count >= 4) {
    if (int q = highestWith(4, 0)) {
      int kicker = highestWith(1, q);
      return Value(HandCategory::FourOfaKind, {q, q, 0, 0, kicker});
    }
  }
  if (count >= 5) {
    int t = highestWith(3, 0);
    int p = t ? highestWith(2, t) : 0;
    if (t && p) return Value(HandCategory::FullHouse, {t, t, t, p, p});

    // The flush suit is the one whose fifth-highest card is highest; on a tie the lower suit.
    int bestSuit = -1, bestFifth = 0;
    std::vector<int> bestRanks;
    for (int s = 0; s < 4; ++s) {
      std::vector<int> ranks;
      for (const RankSuit& c : cards)
        if (c.suit == s) ranks.push_back(c.rank);
      if (ranks.size() < 5) continue;
      std::sort(ranks.begin(), ranks.end(), std::greater<int>());
      if (ranks[4] > bestFifth) {
        bestSuit = s;
        bestFifth = ranks[4];
        bestRanks = Take(ranks, 5);
      }
    }
    if (bestSuit >= 0) return Value(HandCategory::Flush, bestRanks);

    bool present[15] = {};
    for (const RankSuit& c : cards) present[c.rank] = true;
    if (int top = RunTop(present)) return Value(HandCategory::Straight, {0, 0, 0, 0, top});
  }
  if (count >= 3) {
    if (int t = highestWith(3, 0)) {
      std::vector<int> k = Take(Leftover(cards, {t, t, t}), 2);
      k.insert(k.begin(), {t, t, t});
      return Value(HandCategory::ThreeOfaKind, k);
    }
  }
  if (count >= 4) {
    int a = highestWith(2, 0);
    int b = a ? highestWith(2, a) : 0;
    if (a && b) {
      std::vector<int> k = Take(Leftover(cards, {a, a, b, b}), 1);
      k.insert(k.begin(), {a, a, b, b});
      return Value(HandCategory::TwoPairs, k);
    }
  }
  if (count >= 2) {
    if (int a = highestWith(2, 0)) {
      std::vector<int> k = Take(Leftover(cards, {a, a}), 3);
      k.insert(k.begin(), {a, a});
      return Value(HandCategory::OnePair, k);
    }
  }
  if (count >= 1 && !cards.empty()) return Value(HandCategory::HighestCard, Take(Leftover(cards, {}), 5));
  return 0;
}

HandValue ReferenceValue(const HandMask& mask) {
  std::vector<RankSuit> cards;
  for (int s = 0; s < 4; ++s)
    for (int r = 2; r <= 14; ++r)
      if (mask.bits & CardBit(r, s)) cards.push_back({r, s});
  return ReferenceValue(cards, mask.count);
}

HandValue ReferenceTwoAndThree(const std::vector<Card>& own, const std::vector<Card>& board) {
  HandValue best = 0;
  for (size_t a = 0; a < own.size(); ++a)
    for (size_t b = a + 1; b < own.size(); ++b)
      for (size_t i = 0; i < board.size(); ++i)
        for (size_t j = i + 1; j < board.size(); ++j)
          for (size_t k = j + 1; k < board.size(); ++k) {
            HandMask five;
            for (const Card& card : {own[a], own[b], board[i], board[j], board[k]}) five.Add(card);
            best = std::max(best, ReferenceValue(five));
          }
  return best;
}

}  // namespace cardtest
