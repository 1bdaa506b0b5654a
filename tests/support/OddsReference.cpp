#include "support/OddsReference.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <random>
#include <sstream>

#include "cards/HandEvaluator.h"
#include "cards/HandMask.h"

namespace oddstest {
namespace {

// Cards as bits of HandMask (16 x suit + rank).
uint64_t Bit(int rank, int suit) { return uint64_t(1) << (16 * suit + rank); }

std::vector<uint64_t> Parse(const std::string& text) {
  std::vector<uint64_t> cards;
  std::istringstream words(text);
  const std::string ranks = "23456789TJQKA", suits = "cdhs";
  for (std::string word; words >> word;) cards.push_back(Bit(int(ranks.find(word[0])) + 2, int(suits.find(word[1]))));
  return cards;
}

HandValue ValueOfBits(uint64_t bits) { return EvaluateHand(HandMask{int32_t(std::popcount(bits)), bits}); }

// The showdown's rules from their words: all cards, or in Omaha a pair of own cards with the whole
// board (house) or exactly two own and three board cards.
HandValue Score(const RefSpot& spot, const std::vector<uint64_t>& own, const std::vector<uint64_t>& board) {
  uint64_t boardBits = 0;
  for (uint64_t card : board) boardBits |= card;
  if (spot.kind != OmahaKind) {
    uint64_t bits = boardBits;
    for (uint64_t card : own) bits |= card;
    return ValueOfBits(bits);
  }
  HandValue best = 0;
  for (size_t i = 0; i < own.size(); ++i)
    for (size_t j = i + 1; j < own.size(); ++j) {
      if (spot.rule == OmahaHandRule::House) {
        best = std::max(best, ValueOfBits(own[i] | own[j] | boardBits));
        continue;
      }
      for (size_t a = 0; a < board.size(); ++a)
        for (size_t b = a + 1; b < board.size(); ++b)
          for (size_t c = b + 1; c < board.size(); ++c)
            best = std::max(best, ValueOfBits(own[i] | own[j] | board[a] | board[b] | board[c]));
    }
  return best;
}

// What is dealt: the seats' known cards and how many each still gets.
struct Deal {
  std::vector<uint64_t> board;
  int boardToCome = 0;
  std::vector<uint64_t> mine;
  int mineToCome = 0;
  std::vector<std::vector<uint64_t>> theirs;
  std::vector<int> theirsToCome;
  std::vector<uint64_t> unseen;
};

Deal DealOf(const RefSpot& spot) {
  Deal deal;
  deal.mine = Parse(spot.hand);
  deal.board = Parse(spot.board);
  uint64_t seen = 0;
  for (uint64_t card : deal.mine) seen |= card;
  for (uint64_t card : deal.board) seen |= card;
  for (uint64_t card : Parse(spot.dead)) seen |= card;
  const int own = spot.kind == OmahaKind ? 4 : spot.kind == HoldemKind ? 2 : 7;
  if (spot.kind == StudKind) {
    // Seven cards a seat, the last of them shared when the deck runs short.
    const int shared = spot.sharedLastCard ? 1 : 0;
    deal.boardToCome = shared;
    deal.mineToCome = 7 - shared - int(deal.mine.size()) - int(deal.board.size());
  } else {
    deal.boardToCome = 5 - int(deal.board.size());
  }
  for (int k = 0; k < spot.opponents; ++k) {
    std::vector<uint64_t> shown = k < int(spot.up.size()) ? Parse(spot.up[size_t(k)]) : std::vector<uint64_t>{};
    for (uint64_t card : shown) seen |= card;
    const int total = spot.kind == StudKind ? 7 - deal.boardToCome - int(deal.board.size()) : own;
    deal.theirsToCome.push_back(total - int(shown.size()));
    deal.theirs.push_back(shown);
  }
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if (!(seen & Bit(rank, suit))) deal.unseen.push_back(Bit(rank, suit));
  return deal;
}

double Share(const RefSpot& spot, const Deal& deal) {
  const HandValue mine = Score(spot, deal.mine, deal.board);
  int ties = 0;
  for (const auto& theirs : deal.theirs) {
    const HandValue value = Score(spot, theirs, deal.board);
    if (value > mine) return 0;
    ties += value == mine;
  }
  return 1.0 / (1 + ties);
}

}  // namespace

double ExactChance(const RefSpot& spot) {
  const Deal start = DealOf(spot);
  Deal deal = start;
  std::vector<bool> used(start.unseen.size());
  double sum = 0;
  int64_t deals = 0;
  // Fills the slots one after another: the board, the player's, each opponent's; a slot's cards in
  // ascending places of the unseen list, so every set of cards is dealt once.
  std::vector<std::vector<uint64_t>*> hands{&deal.board, &deal.mine};
  std::vector<int> counts{start.boardToCome, start.mineToCome};
  for (size_t k = 0; k < deal.theirs.size(); ++k) {
    hands.push_back(&deal.theirs[k]);
    counts.push_back(start.theirsToCome[k]);
  }
  std::function<void(size_t, int, size_t)> fill = [&](size_t slot, int left, size_t from) {
    if (slot == hands.size()) {
      sum += Share(spot, deal);
      ++deals;
      return;
    }
    if (left == 0) {
      fill(slot + 1, slot + 1 < counts.size() ? counts[slot + 1] : 0, 0);
      return;
    }
    for (size_t i = from; i < start.unseen.size(); ++i) {
      if (used[i]) continue;
      used[i] = true;
      hands[slot]->push_back(start.unseen[i]);
      fill(slot, left - 1, i + 1);
      hands[slot]->pop_back();
      used[i] = false;
    }
  };
  fill(0, counts[0], 0);
  return sum / double(deals);
}

double SampledChance(const RefSpot& spot, int deals, uint64_t seed) {
  const Deal start = DealOf(spot);
  std::mt19937_64 random(seed);
  std::vector<uint64_t> deck = start.unseen;
  double sum = 0;
  for (int d = 0; d < deals; ++d) {
    Deal deal = start;
    size_t next = 0;
    auto take = [&] {
      std::uniform_int_distribution<size_t> pick(next, deck.size() - 1);
      std::swap(deck[next], deck[pick(random)]);
      return deck[next++];
    };
    for (int k = 0; k < start.boardToCome; ++k) deal.board.push_back(take());
    for (int k = 0; k < start.mineToCome; ++k) deal.mine.push_back(take());
    for (size_t o = 0; o < deal.theirs.size(); ++o)
      for (int k = 0; k < start.theirsToCome[o]; ++k) deal.theirs[o].push_back(take());
    sum += Share(spot, deal);
  }
  return sum / deals;
}

}  // namespace oddstest
