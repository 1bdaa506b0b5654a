#include "ai/RangeEstimate.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "ai/TrialDeal.h"
#include "cards/HandEvaluator.h"
#include "cards/HandMask.h"

using namespace trialdeal;

namespace {

// ---- draws ----

// Four of five ranks in a row (the ace low too) without all five; `ranks` bits 2 to 14.
bool StraightDrawIn(uint32_t ranks, uint32_t ownRanks) {
  const uint32_t withLowAce = ranks | ((ranks >> 14) & 1u) << 1;
  const uint32_t ownLow = ownRanks | ((ownRanks >> 14) & 1u) << 1;
  for (int low = 1; low <= 10; ++low) {
    const uint32_t window = 0x1Fu << low;
    const int present = std::popcount(withLowAce & window);
    if (present == 5) return false;
    if (present == 4 && (ownLow & window)) return true;
  }
  return false;
}

bool DrawIn(uint64_t ownBits, uint64_t boardBits) {
  const uint64_t all = ownBits | boardBits;
  for (int suit = 0; suit < 4; ++suit) {
    const uint32_t inSuit = uint32_t(all >> (16 * suit)) & 0x7FFCu;
    const int n = std::popcount(inSuit);
    if (n >= 5) return false;
    if (n == 4 && (uint32_t(ownBits >> (16 * suit)) & 0x7FFCu)) return true;
  }
  uint32_t ranks = 0, own = 0;
  for (int suit = 0; suit < 4; ++suit) {
    ranks |= uint32_t(all >> (16 * suit)) & 0x7FFCu;
    own |= uint32_t(ownBits >> (16 * suit)) & 0x7FFCu;
  }
  return StraightDrawIn(ranks, own);
}

// ---- the three kinds of estimate ----

int BoardAt(int street) { return street == 1 ? 3 : street == 2 ? 4 : 5; }

// The value a hand must reach at each constrained round: the value at the kept share's edge of
// `values` (any order; reordered).
HandValue EdgeOf(std::vector<HandValue>& values, float keep) {
  if (values.empty() || keep >= 1) return 0;
  const size_t kept = std::max<size_t>(1, size_t(std::ceil(double(keep) * double(values.size()))));
  const size_t at = values.size() - kept;
  std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(at), values.end());
  return values[at];
}

float Share(HandValue mine, HandValue best, int tied) {
  if (mine > best) return 1.0f;
  if (mine < best) return 0.0f;
  return 1.0f / float(tied + 1);
}

float HoldemEquity(const EquityQuery& query, TrialRandom& random) {
  const auto& cards = Cards();
  const std::vector<Card>& own = *query.own;
  const std::vector<Card>& board = *query.board;
  const int opponents = std::min<int>(int(query.opponents.size()), MaxOpponents);
  int ownCards[2] = {NumberOf(own[0]), NumberOf(own[1])};
  int boardCards[5];
  const int dealt = std::min<int>(int(board.size()), 5);
  for (int k = 0; k < dealt; ++k) boardCards[k] = NumberOf(board[size_t(k)]);
  const uint64_t dead = MaskOfCards(own) | MaskOfCards(board);

  // For each later round someone is constrained at: every starting hand's value with that
  // round's board and whether it holds a draw there.
  bool anyLater[StreetCount] = {};
  for (int i = 0; i < opponents; ++i)
    for (int s = 1; s <= 3; ++s) anyLater[s] |= query.opponents[size_t(i)].keep[size_t(s)] < 1 && BoardAt(s) <= dealt;

  static thread_local std::vector<uint16_t> listStore[MaxOpponents];
  const std::vector<uint16_t>* lists[MaxOpponents] = {};
  int listOf[MaxOpponents] = {};
  static thread_local std::vector<HandValue> valueAt[4];
  static thread_local std::vector<uint8_t> drawAt[4];
  static thread_local std::vector<HandValue> scratch;
  HandValue edges[MaxOpponents][4] = {};
  for (int s = 1; s <= 3; ++s) {
    if (!anyLater[s]) continue;
    valueAt[s].assign(ComboCount, 0);
    drawAt[s].assign(ComboCount, 0);
    const HandKey roundBoard = KeyOfNumbers(boardCards, BoardAt(s));
    scratch.clear();
    int combo = 0;
    for (int a = 0; a < CardCount; ++a)
      for (int b = a + 1; b < CardCount; ++b, ++combo) {
        const uint64_t bits = cards.bit[size_t(a)] | cards.bit[size_t(b)];
        if (bits & dead) continue;
        const HandValue value = ValueWith(roundBoard, a, b);
        valueAt[s][size_t(combo)] = value;
        drawAt[s][size_t(combo)] = s < 3 && DrawIn(bits, roundBoard.bits);
        scratch.push_back(value);
      }
    // Seats read alike have the same edge: each different keep is found once.
    for (int i = 0; i < opponents; ++i) {
      const float keep = query.opponents[size_t(i)].keep[size_t(s)];
      int same = -1;
      for (int j = 0; j < i && same < 0; ++j)
        if (query.opponents[size_t(j)].keep[size_t(s)] == keep) same = j;
      edges[i][s] = same >= 0 ? edges[same][s] : EdgeOf(scratch, keep);
    }
  }
  static thread_local std::array<std::pair<uint8_t, uint8_t>, ComboCount> comboCards;
  static thread_local bool comboCardsMade = false;
  if (!comboCardsMade) {
    int combo = 0;
    for (int a = 0; a < CardCount; ++a)
      for (int b = a + 1; b < CardCount; ++b) comboCards[size_t(combo++)] = {uint8_t(a), uint8_t(b)};
    comboCardsMade = true;
  }
  for (int i = 0; i < opponents; ++i) {
    const OpponentRange& range = query.opponents[size_t(i)];
    listOf[i] = i;
    lists[i] = &listStore[i];
    // Seats read alike share one list.
    bool shared = false;
    for (int j = 0; j < i && !shared; ++j)
      if (query.opponents[size_t(j)].keep == range.keep && std::equal(edges[j], edges[j] + 4, edges[i])) {
        listOf[i] = listOf[j];
        shared = true;
      }
    if (shared) continue;
    std::vector<uint16_t>& list = listStore[i];
    list.clear();
    for (int combo = 0; combo < ComboCount; ++combo) {
      const auto [a, b] = comboCards[size_t(combo)];
      if ((cards.bit[a] | cards.bit[b]) & dead) continue;
      if (HoldemShareOf(a, b) > range.keep[0]) continue;
      bool kept = true;
      for (int s = 1; s <= 3 && kept; ++s)
        if (anyLater[s] && range.keep[size_t(s)] < 1)
          kept = drawAt[s][size_t(combo)] || valueAt[s][size_t(combo)] >= edges[i][s];
      if (kept) list.push_back(uint16_t(combo));
    }
    if (list.empty())
      for (int combo = 0; combo < ComboCount; ++combo) {
        const auto [a, b] = comboCards[size_t(combo)];
        if (!((cards.bit[a] | cards.bit[b]) & dead)) list.push_back(uint16_t(combo));
      }
  }

  const HandKey dealtKey = KeyOfNumbers(boardCards, dealt);
  const HandKey ownKey = KeyOfNumbers(ownCards, 2);
  Presence presence(query.opponents, random);
  TrialStop stop(query);
  int holes[2 * MaxOpponents];
  for (int t = 0; t < query.trials; ++t) {
    uint64_t used = dead;
    int present = 0;
    for (int i = 0; i < opponents; ++i) {
      if (!presence.In(i)) continue;
      const std::vector<uint16_t>& list = *lists[listOf[i]];
      int a = -1, b = -1;
      for (int attempt = 0; attempt < 8; ++attempt) {
        const auto [x, y] = comboCards[list[random.Below(uint32_t(list.size()))]];
        if ((cards.bit[x] | cards.bit[y]) & used) continue;
        a = x, b = y;
        break;
      }
      if (a < 0) {
        a = random.FreeCard(used);
        b = random.FreeCard(used);
      }
      used |= cards.bit[size_t(a)] | cards.bit[size_t(b)];
      holes[2 * present] = a;
      holes[2 * present + 1] = b;
      ++present;
    }
    HandKey full = dealtKey;
    for (int k = dealt; k < 5; ++k) full = Plus(full, random.FreeCard(used));
    const HandValue mine = EvaluateHandKey(Joined(ownKey, full));
    HandValue best = 0;
    int tied = 0;
    for (int i = 0; i < present; ++i) {
      const HandValue theirs = ValueWith(full, holes[2 * i], holes[2 * i + 1]);
      if (theirs > best) {
        best = theirs;
        tied = 0;
      }
      tied += theirs == best && theirs == mine;
    }
    if (stop.Add(Share(mine, best, tied))) break;
  }
  return stop.Mean();
}

constexpr size_t PoolSize = 96;
constexpr int PoolAttempts = 3000;

// A hand of a range's pool with its cards' bits, so that a trial sees at once whether the deal
// has any of them out.
struct PoolHand {
  uint64_t bits;
  std::array<int8_t, 4> cards;
};

float OmahaEquity(const EquityQuery& query, TrialRandom& random) {
  const auto& cards = Cards();
  const std::vector<Card>& own = *query.own;
  const std::vector<Card>& board = *query.board;
  const int opponents = std::min<int>(int(query.opponents.size()), MaxOpponents);
  int ownCards[4];
  for (int k = 0; k < 4; ++k) ownCards[k] = NumberOf(own[size_t(k)]);
  int boardCards[5];
  const int dealt = std::min<int>(int(board.size()), 5);
  for (int k = 0; k < dealt; ++k) boardCards[k] = NumberOf(board[size_t(k)]);
  const uint64_t dead = MaskOfCards(own) | MaskOfCards(board);

  // The edge of each constrained round, from a sample of hands on that round's board.
  HandValue edges[MaxOpponents][4] = {};
  HandKey roundBoards[4];
  twoandthree::Board cardRoomBoards[4] = {{nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}};
  static thread_local std::vector<HandValue> sample;
  for (int s = 1; s <= 3; ++s) {
    bool any = false;
    for (int i = 0; i < opponents; ++i) any |= query.opponents[size_t(i)].keep[size_t(s)] < 1 && BoardAt(s) <= dealt;
    if (!any) continue;
    roundBoards[s] = KeyOfNumbers(boardCards, BoardAt(s));
    cardRoomBoards[s] = CardRoomBoard(boardCards, BoardAt(s));
    twoandthree::Board* cardRoom = query.twoAndThree ? &cardRoomBoards[s] : nullptr;
    sample.clear();
    for (int n = 0; n < 200; ++n) {
      uint64_t used = dead;
      int four[4];
      for (int& card : four) card = random.FreeCard(used);
      sample.push_back(OmahaValueBy(cardRoom, roundBoards[s], four));
    }
    for (int i = 0; i < opponents; ++i) {
      // Draws are everywhere in Omaha: a bettor's range is never read narrower than a third.
      const float keep = query.opponents[size_t(i)].keep[size_t(s)];
      int same = -1;
      for (int j = 0; j < i && same < 0; ++j)
        if (query.opponents[size_t(j)].keep[size_t(s)] == keep) same = j;
      edges[i][s] = same >= 0 ? edges[same][s] : keep < 1 ? EdgeOf(sample, std::max(keep, 0.35f)) : 0;
    }
  }

  const HandKey dealtKey = KeyOfNumbers(boardCards, dealt);
  // A pool of hands from each narrowed range, sampled once: a trial picks from it. The first
  // round's range is a run of the hands in order of their share; seats read alike share a pool.
  static thread_local std::vector<PoolHand> pools[MaxOpponents];
  bool pooled[MaxOpponents] = {};
  int poolOf[MaxOpponents] = {};
  const uint32_t* byShare = OmahaHandsByShare();
  for (int i = 0; i < opponents; ++i) {
    const OpponentRange& range = query.opponents[size_t(i)];
    poolOf[i] = i;
    pools[i].clear();
    pooled[i] = range.keep[0] < 1 || edges[i][1] > 0 || edges[i][2] > 0 || edges[i][3] > 0;
    bool shared = false;
    for (int j = 0; j < i && pooled[i] && !shared; ++j)
      if (pooled[j] && poolOf[j] == j && query.opponents[size_t(j)].keep == range.keep &&
          std::equal(edges[j], edges[j] + 4, edges[i])) {
        poolOf[i] = j;
        shared = true;
      }
    if (shared) continue;
    const size_t within = range.keep[0] < 1 ? OmahaHandsWithin(range.keep[0]) : 0;
    for (int attempt = 0; pooled[i] && attempt < PoolAttempts && pools[i].size() < PoolSize; ++attempt) {
      int four[4];
      if (within > 0) {
        UnpackFour(byShare[random.Below(uint32_t(within))], four);
        uint64_t bits = 0;
        for (int card : four) bits |= cards.bit[size_t(card)];
        if (bits & dead) continue;
      } else {
        uint64_t tryUsed = dead;
        for (int& card : four) card = random.FreeCard(tryUsed);
        if (range.keep[0] < 1 && OmahaShareOf(four) > range.keep[0]) continue;
      }
      bool kept = true;
      for (int s = 1; s <= 3 && kept; ++s)
        if (edges[i][s] > 0)
          kept = OmahaValueBy(query.twoAndThree ? &cardRoomBoards[s] : nullptr, roundBoards[s], four) >= edges[i][s];
      if (!kept) continue;
      uint64_t bits = 0;
      for (int card : four) bits |= cards.bit[size_t(card)];
      pools[i].push_back({bits, {int8_t(four[0]), int8_t(four[1]), int8_t(four[2]), int8_t(four[3])}});
    }
    pooled[i] = pooled[i] && !pools[i].empty();
  }
  for (int i = 0; i < opponents; ++i)
    if (poolOf[i] != i) pooled[i] = pooled[poolOf[i]];

  Presence presence(query.opponents, random);
  TrialStop stop(query);
  int hands[MaxOpponents][4];
  twoandthree::Board::Pair pairs[MaxOpponents][6];
  twoandthree::KeyedCard keyed[MaxOpponents][4];
  for (int t = 0; t < query.trials; ++t) {
    uint64_t used = dead;
    int present = 0;
    for (int i = 0; i < opponents; ++i) {
      if (!presence.In(i)) continue;
      int* four = hands[present++];
      bool dealtFromPool = false;
      const auto& pool = pools[poolOf[i]];
      for (int attempt = 0; pooled[i] && attempt < 8 && !dealtFromPool; ++attempt) {
        const PoolHand& hand = pool[random.Below(uint32_t(pool.size()))];
        if (hand.bits & used) continue;
        for (int k = 0; k < 4; ++k) four[k] = hand.cards[size_t(k)];
        used |= hand.bits;
        dealtFromPool = true;
      }
      // Most of the deck is out by now with many seats.
      if (!dealtFromPool)
        for (int k = 0; k < 4; ++k) four[k] = random.DrawFree(used);
    }
    HandKey full = dealtKey;
    int fullCards[5];
    std::copy(boardCards, boardCards + dealt, fullCards);
    for (int k = dealt; k < 5; ++k) {
      fullCards[k] = random.DrawFree(used);
      full = Plus(full, fullCards[k]);
    }
    twoandthree::Board fullBoard = query.twoAndThree ? CardRoomBoard(fullCards, 5) : twoandthree::Board(nullptr, 0);
    twoandthree::Board* cardRoom = query.twoAndThree ? &fullBoard : nullptr;
    const HandValue mine = OmahaValueBy(cardRoom, full, ownCards);
    // Card-room rule: every hand's pairs with the whole board first, the lookups overlapping.
    if (cardRoom)
      for (int i = 0; i < present; ++i) {
        for (int k = 0; k < 4; ++k) keyed[i][k] = {cards.key[size_t(hands[i][k])], cards.bit[size_t(hands[i][k])]};
        cardRoom->Pairs(keyed[i], 4, pairs[i]);
      }
    // The trial is lost at the first hand that beats the player's. A hand's six pairs are all
    // looked up, so that the lookups overlap.
    int tied = 0;
    bool beaten = false;
    for (int i = 0; i < present && !beaten; ++i) {
      // Card-room rule: exact whenever it reaches the player's hand, which is all that counts here.
      const HandValue theirs =
          cardRoom ? cardRoom->Resolve(pairs[i], 6, keyed[i], mine > 0 ? mine - 1 : 0) : OmahaValue(full, hands[i]);
      beaten = theirs > mine;
      tied += theirs == mine;
    }
    if (stop.Add(beaten ? 0.0f : 1.0f / float(tied + 1))) break;
  }
  return stop.Mean();
}

// Stud: a seat's cards as dealt, places 0 and 1 and 6 down, 2 to 5 up.
struct StudSeat {
  int up[4];
  int upCount = 0;
  int held = 0;          // cards it holds now
  HandValue edges[StreetCount] = {};
  bool constrained[StreetCount] = {};
};

// The value of what a Stud seat held at round s: its first two down cards, the up cards dealt by
// then and on the seventh street its last down card. A hand without a pair that holds a draw
// counts as passing any edge.
bool StudPasses(const StudSeat& seat, const int* down, int street, HandValue edge) {
  HandMask mask;
  auto add = [&](int n) {
    mask.bits |= Cards().bit[size_t(n)];
    ++mask.count;
  };
  add(down[0]);
  add(down[1]);
  for (int k = 0; k <= std::min(street, 3) && k < seat.upCount; ++k) {
    add(seat.up[k]);
  }
  if (street == 4) add(down[2]);
  const HandValue value = EvaluateHand(mask);
  if (value >= edge) return true;
  if (CategoryOf(value) != HandCategory::HighestCard) return false;
  // Three to a flush on third street, four later.
  for (int suit = 0; suit < 4; ++suit)
    if (std::popcount(uint32_t(mask.bits >> (16 * suit)) & 0x7FFCu) >= (street == 0 ? 3 : 4)) return true;
  return false;
}

float StudEquity(const EquityQuery& query, TrialRandom& random) {
  const auto& cards = Cards();
  const std::vector<Card>& own = *query.own;
  const int opponents = std::min<int>(int(query.opponents.size()), MaxOpponents);
  uint64_t dead = MaskOfCards(own);
  StudSeat seats[MaxOpponents];
  for (int i = 0; i < opponents; ++i) {
    const std::vector<Card>& theirs = query.opponents[size_t(i)].seat->cards;
    StudSeat& seat = seats[i];
    seat.held = int(std::min<size_t>(theirs.size(), 7));
    for (size_t k = 2; k < 6 && k < theirs.size(); ++k)
      if (IsRealCard(theirs[k])) {
        seat.up[seat.upCount++] = NumberOf(theirs[k]);
        dead |= cards.bit[size_t(NumberOf(theirs[k]))];
      }
  }
  // Edges from a sample of hidden cards for each seat and constrained round.
  static thread_local std::vector<HandValue> sample;
  for (int i = 0; i < opponents; ++i) {
    StudSeat& seat = seats[i];
    for (int s = 0; s < StreetCount; ++s) {
      const float keep = query.opponents[size_t(i)].keep[size_t(s)];
      if (keep >= 1 || 3 + s > seat.held) continue;
      sample.clear();
      for (int n = 0; n < 150; ++n) {
        uint64_t used = dead;
        HandMask mask;
        for (int k = 0; k < 2 + (s == 4); ++k) {
          mask.bits |= cards.bit[size_t(random.FreeCard(used))];
          ++mask.count;
        }
        for (int k = 0; k <= std::min(s, 3) && k < seat.upCount; ++k) {
          mask.bits |= cards.bit[size_t(seat.up[k])];
          ++mask.count;
        }
        sample.push_back(EvaluateHand(mask));
      }
      seat.edges[s] = EdgeOf(sample, keep);
      seat.constrained[s] = true;
    }
  }

  int ownNumbers[7];
  const int ownHeld = int(std::min<size_t>(own.size(), 7));
  for (int k = 0; k < ownHeld; ++k) ownNumbers[k] = NumberOf(own[size_t(k)]);
  const HandKey ownKey = KeyOfNumbers(ownNumbers, ownHeld);
  // With many seats the deck cannot give every hand its own cards still to come: then, as at the
  // table when the deck runs dry, the cards still to come face up are shared by every hand.
  int needed = 7 - ownHeld;
  for (int i = 0; i < opponents; ++i) needed += 7 - seats[i].upCount;
  const bool shareFuture = needed > CardCount - std::popcount(dead);
  // A pool of hidden cards from each narrowed range, sampled once: a trial picks from it.
  static thread_local std::vector<std::array<int8_t, 3>> pools[MaxOpponents];
  for (int i = 0; i < opponents; ++i) {
    const StudSeat& seat = seats[i];
    pools[i].clear();
    bool constrained = false;
    for (bool c : seat.constrained) constrained |= c;
    const int hidden = seat.held >= 7 ? 3 : 2;
    for (int attempt = 0; constrained && attempt < PoolAttempts && pools[i].size() < PoolSize; ++attempt) {
      uint64_t tryUsed = dead;
      int down[3] = {};
      for (int k = 0; k < hidden; ++k) down[k] = random.FreeCard(tryUsed);
      bool kept = true;
      for (int s = 0; s < StreetCount && kept; ++s)
        if (seat.constrained[s]) kept = StudPasses(seat, down, s, seat.edges[s]);
      if (kept) pools[i].push_back({int8_t(down[0]), int8_t(down[1]), int8_t(down[2])});
    }
  }
  Presence presence(query.opponents, random);
  TrialStop stop(query);
  int future[7];
  for (int t = 0; t < query.trials; ++t) {
    uint64_t used = dead;
    if (shareFuture)
      for (int k = ownHeld; k < 7; ++k) future[k] = random.FreeCard(used);
    HandValue values[MaxOpponents];
    int present = 0;
    for (int i = 0; i < opponents; ++i) {
      const StudSeat& seat = seats[i];
      if (!presence.In(i)) continue;
      int down[3];
      const int hidden = seat.held >= 7 ? 3 : 2;
      bool dealtFromPool = false;
      for (int attempt = 0; !pools[i].empty() && attempt < 8 && !dealtFromPool; ++attempt) {
        const auto& set = pools[i][random.Below(uint32_t(pools[i].size()))];
        uint64_t bits = 0;
        for (int k = 0; k < hidden; ++k) bits |= cards.bit[size_t(set[size_t(k)])];
        if (bits & used) continue;
        for (int k = 0; k < hidden; ++k) down[k] = set[size_t(k)];
        used |= bits;
        dealtFromPool = true;
      }
      if (!dealtFromPool)
        for (int k = 0; k < hidden; ++k) down[k] = random.FreeCard(used);
      HandKey hand = KeyOfNumbers(down, hidden);
      for (int k = 0; k < seat.upCount; ++k) hand = Plus(hand, seat.up[k]);
      for (int k = hidden + seat.upCount; k < 7; ++k)
        hand = Plus(hand, shareFuture ? future[std::max(k, ownHeld)] : random.FreeCard(used));
      values[present++] = EvaluateHandKey(hand);
    }
    HandKey mine = ownKey;
    for (int k = ownHeld; k < 7; ++k) mine = Plus(mine, shareFuture ? future[k] : random.FreeCard(used));
    const HandValue myValue = EvaluateHandKey(mine);
    HandValue best = 0;
    int tied = 0;
    for (int i = 0; i < present; ++i) {
      if (values[i] > best) {
        best = values[i];
        tied = 0;
      }
      tied += values[i] == best && values[i] == myValue;
    }
    if (stop.Add(Share(myValue, best, tied))) break;
  }
  return stop.Mean();
}

bool AllRealAndDistinct(const std::vector<Card>& cards, uint64_t& seen) {
  for (const Card& card : cards) {
    if (!IsRealCard(card)) return false;
    const uint64_t bit = CardBit(card.rank, card.suit);
    if (seen & bit) return false;
    seen |= bit;
  }
  return true;
}

}  // namespace

float EstimateEquity(const EquityQuery& query, TableOpponents& opponents) {
  if (!query.own || query.opponents.empty()) return 1.0f;
  static const std::vector<Card> noBoard;
  EquityQuery checked = query;
  if (!checked.board) checked.board = &noBoard;
  uint64_t seen = 0;
  if (!PrepareHandEvaluator() || !AllRealAndDistinct(*checked.own, seen) || !AllRealAndDistinct(*checked.board, seen))
    return 0.5f;
  const size_t ownNeeded = query.kind == OmahaKind ? 4 : query.kind == StudKind ? 3 : 2;
  if (checked.own->size() < ownNeeded) return 0.5f;
  if (query.kind == StudKind)
    for (const OpponentRange& range : checked.opponents)
      if (!range.seat || !AllRealAndDistinct(std::vector<Card>(range.seat->cards.begin() + std::min<size_t>(2, range.seat->cards.size()),
                                                               range.seat->cards.begin() + std::min<size_t>(6, range.seat->cards.size())),
                                             seen))
        return 0.5f;
  if (checked.opponents.size() > size_t(MaxOpponents)) checked.opponents.resize(MaxOpponents);
  TrialRandom random((uint64_t(opponents.NextRandom()) << 32) | opponents.NextRandom());
  switch (query.kind) {
    case OmahaKind: return OmahaEquity(checked, random);
    case StudKind: return StudEquity(checked, random);
    default: return HoldemEquity(checked, random);
  }
}

bool HoldsDraw(const std::vector<Card>& own, const std::vector<Card>& board, GameKind kind) {
  if (kind == StudKind ? own.size() >= 7 : board.size() >= 5 || board.size() < 3) return false;
  const uint64_t ownBits = MaskOfCards(own);
  const uint64_t boardBits = MaskOfCards(board);
  if (kind != OmahaKind) return DrawIn(ownBits, boardBits);
  // Omaha: two own cards with the board.
  for (size_t i = 0; i < own.size(); ++i)
    for (size_t j = i + 1; j < own.size(); ++j)
      if (IsRealCard(own[i]) && IsRealCard(own[j]) &&
          DrawIn(CardBit(own[i].rank, own[i].suit) | CardBit(own[j].rank, own[j].suit), boardBits))
        return true;
  return false;
}
