#include "ai/EstimateReference.h"

#include <algorithm>

#include "base/Random.h"
#include "cards/Deck.h"
#include "cards/HandEvaluator.h"
#include "cards/HandMask.h"
#include "cards/PlayerHand.h"

namespace aitest {

namespace {

HandValue ValueOf(const std::vector<Card>& first, const std::vector<Card>& second) {
  HandMask mask;
  for (const Card& card : first) mask.Add(card);
  for (const Card& card : second) mask.Add(card);
  return EvaluateHand(mask);
}

}  // namespace

float ReferenceEstimate(const Player& player, int32_t activeCount, bool omaha) {
  Deck reference;
  reference.Build();
  reference.RemoveCards(player.cards);
  reference.RemoveCards(player.boardCards);
  const std::vector<Card> own = omaha ? BestOmahaPair(player.cards, player.boardCards) : player.cards;
  const int toDraw = std::max(7 - int(player.cards.size()) - int(player.boardCards.size()), 0);
  float sum = 0;
  for (int trial = 0; trial < 1000; ++trial) {
    Deck work = reference;
    std::vector<std::vector<Card>> holes;
    for (int k = 0; k < activeCount - 1; ++k) holes.push_back({work.TakeRandom(), work.TakeRandom()});
    std::vector<Card> board = player.boardCards;
    for (int k = 0; k < toDraw; ++k) board.push_back(work.TakeRandom());
    const HandValue mine = ValueOf(own, board);
    HandValue best = 0;
    for (const auto& hole : holes) best = std::max(best, ValueOf(hole, board));
    if (mine >= best) sum += omaha ? 0.8f : 1.0f;
  }
  return sum * 0.001f;
}

float ReferenceEstimateStud(const Player& player, const std::vector<Player>& players, int32_t index) {
  Deck reference;
  reference.Build();
  reference.RemoveCards(player.cards);
  std::vector<Card> mine = player.cards;
  mine.resize(7);
  std::vector<std::vector<Card>> rivals;
  for (size_t k = 0; k < players.size(); ++k) {
    if (int32_t(k) == index || players[k].folded) continue;
    const std::vector<Card>& cards = players[k].cards;
    rivals.push_back(cards);
    rivals.back().resize(7);
    std::vector<Card> up;
    for (size_t place = 2; place < cards.size() && place < 6; ++place) up.push_back(cards[place]);
    reference.RemoveCards(up);
  }
  const int held = int(player.cards.size());
  float sum = 0;
  for (int trial = 0; trial < 1000; ++trial) {
    Deck work = reference;
    for (auto& rival : rivals) {
      rival[0] = work.TakeRandom();
      rival[1] = work.TakeRandom();
      rival[6] = work.TakeRandom();
    }
    if (held < 7) mine[6] = work.TakeRandom();
    for (int place = held + 1; place <= 6; ++place) {
      const Card card = work.TakeRandom();
      mine[size_t(place - 1)] = card;
      for (auto& rival : rivals) rival[size_t(place - 1)] = card;
    }
    const HandValue value = ValueOf(mine, {});
    HandValue best = 0;
    for (const auto& rival : rivals) best = std::max(best, ValueOf(rival, {}));
    if (value >= best) sum += 1.0f;
  }
  return sum * 0.001f;
}

TableState DealtTable(int seats, int ownCards, int boardCards, uint32_t seed) {
  SeedRandom(seed);
  Deck deck;
  deck.Build();
  TableState table;
  table.players.resize(size_t(seats));
  for (int k = 0; k < seats; ++k) {
    Player& player = table.players[size_t(k)];
    player.seat = k == 0 ? HumanSeat : k + 2;
    player.money = 1000;
    for (int c = 0; c < ownCards; ++c) player.cards.push_back(deck.TakeTop());
  }
  for (int c = 0; c < boardCards; ++c) {
    const Card card = deck.TakeTop();
    for (Player& player : table.players) player.boardCards.push_back(card);
  }
  return table;
}

}  // namespace aitest
