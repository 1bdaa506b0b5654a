#include "ai/WinChance.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "ai/TrialDeal.h"
#include "cards/HandEvaluator.h"

namespace {

using trialdeal::TrialRandom;

constexpr int MaxSeatCards = 7;
constexpr int MaxBoardCards = 7;   // Stud community cards count against the seven of a seat
constexpr int MaxHidden = 4;       // the most unseen cards of an opponent an exact count deals him
constexpr int MaxOpponents = 7;

bool IsReal(const SpotCard& card) { return card.rank >= 2 && card.rank <= 14 && card.suit >= 0 && card.suit < 4; }
int NumberOf(const SpotCard& card) { return 4 * (card.rank - 2) + card.suit; }

std::string NameOf(const SpotCard& card) {
  static const char Ranks[] = "23456789TJQKA";
  static const char Suits[] = "cdhs";
  if (!IsReal(card)) return "??";
  return {Ranks[card.rank - 2], Suits[card.suit]};
}

int OwnCardsOf(GameKind kind) { return kind == OmahaKind ? 4 : kind == StudKind ? 7 : 2; }

// How many hand values the scoring of one seat costs.
int64_t ValuesPerHand(GameKind kind, OmahaHandRule rule) {
  if (kind != OmahaKind) return 1;
  return rule == OmahaHandRule::House ? 6 : 60;
}

// The one scoring of a seat: own cards and board as card numbers, the board's key made once by the
// caller. Outside Omaha all the cards count (at most seven); in Omaha by the rule.
HandValue Score(GameKind kind, OmahaHandRule rule, const int* own, int ownCount, const int* board, int boardCount,
                const HandKey& boardKey) {
  if (kind != OmahaKind) {
    HandKey hand = boardKey;
    for (int k = 0; k < ownCount; ++k) hand = trialdeal::Plus(hand, own[k]);
    return EvaluateHandKey(hand);
  }
  HandValue best = 0;
  auto bestPairWith = [&](const HandKey& cards) {
    for (int i = 0; i < ownCount; ++i)
      for (int j = i + 1; j < ownCount; ++j) best = std::max(best, trialdeal::ValueWith(cards, own[i], own[j]));
  };
  if (rule == OmahaHandRule::House || boardCount <= 3) {
    bestPairWith(boardKey);
    return best;
  }
  for (int a = 0; a < boardCount; ++a)
    for (int b = a + 1; b < boardCount; ++b)
      for (int c = b + 1; c < boardCount; ++c) {
        const int three[] = {board[a], board[b], board[c]};
        bestPairWith(trialdeal::KeyOfNumbers(three, 3));
      }
  return best;
}

// One seat of a count: the cards of it that are seen and how many unseen ones it ends the hand with.
struct Seat {
  std::array<int, MaxSeatCards> known{};
  int knownCount = 0;
  int hidden = 0;
};

bool SameSeat(const Seat& a, const Seat& b) {
  return a.hidden == b.hidden && a.knownCount == b.knownCount &&
         std::equal(a.known.begin(), a.known.begin() + a.knownCount, b.known.begin());
}

bool SeatBefore(const Seat& a, const Seat& b) {
  if (a.hidden != b.hidden) return a.hidden < b.hidden;
  return std::lexicographical_compare(a.known.begin(), a.known.begin() + a.knownCount, b.known.begin(),
                                      b.known.begin() + b.knownCount);
}

// A spot in its canonical form: cards as numbers, sorted, the opponents in a fixed order, so that
// the same spot however it was given is counted the same way.
struct Problem {
  GameKind kind = HoldemKind;
  OmahaHandRule rule = OmahaHandRule::House;
  Seat player;
  std::array<int, MaxBoardCards> board{};
  int boardKnown = 0;
  int boardFuture = 0;
  std::vector<Seat> opponents;
  std::vector<int> unseen;  // ascending
  uint64_t seed = 0;
};

class Hash {
 public:
  void Add(uint64_t value) {
    for (int k = 0; k < 8; ++k) state = (state ^ ((value >> (8 * k)) & 0xFF)) * 0x100000001B3ull;
  }
  // Spread over all bits (splitmix64's finaliser), so that near spots seed far apart.
  uint64_t Value() const {
    uint64_t z = state + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  uint64_t state = 0xCBF29CE484222325ull;
};

// Takes the real cards not seen before into `out`, at most `room` of them.
template <size_t N>
int TakeCards(const std::vector<SpotCard>& cards, uint64_t& seen, std::array<int, N>& out, int room) {
  int count = 0;
  for (const SpotCard& card : cards) {
    if (!IsReal(card) || count >= room) continue;
    const uint64_t bit = uint64_t(1) << NumberOf(card);
    if (seen & bit) continue;
    seen |= bit;
    out[size_t(count++)] = NumberOf(card);
  }
  std::sort(out.begin(), out.begin() + count);
  return count;
}

// The Stud streets still to come: each gives every live seat a card, or one community card when
// the deck cannot give each seat one; none once the deck is empty.
void PlanStud(const OddsSpot& spot, Problem& p, int deadCount) {
  const int inHand = int(p.opponents.size()) + 1;
  int deck = spot.deckLeft >= 0 ? spot.deckLeft : 52 - inHand * p.player.knownCount - p.boardKnown - deadCount;
  int own = 0, community = 0;
  for (int street = p.player.knownCount + p.boardKnown; street < MaxSeatCards && deck > 0; ++street) {
    if (deck < inHand) {
      ++community;
      --deck;
    } else {
      ++own;
      deck -= inHand;
    }
  }
  const int finalOwn = p.player.knownCount + own;
  p.player.hidden = own;
  p.boardFuture = community;
  // Seven cards a seat with the board; a spot that shows an opponent more (never one of the
  // table's) counts the first of them.
  for (Seat& seat : p.opponents) {
    seat.knownCount = std::min(seat.knownCount, MaxSeatCards - p.boardKnown - community);
    seat.hidden = std::max(finalOwn - seat.knownCount, 0);
  }
}

Problem ProblemOf(const OddsSpot& spot) {
  Problem p;
  p.kind = spot.kind == OmahaKind || spot.kind == StudKind ? spot.kind : HoldemKind;
  p.rule = p.kind == OmahaKind ? spot.omahaRule : OmahaHandRule::House;  // the rule plays in Omaha only
  const int ownCards = OwnCardsOf(p.kind);
  uint64_t seen = 0;
  p.player.knownCount = TakeCards(spot.hand, seen, p.player.known, ownCards);
  const int boardRoom = p.kind == StudKind ? MaxSeatCards - p.player.knownCount : 5;
  p.boardKnown = TakeCards(spot.board, seen, p.board, boardRoom);
  for (size_t k = 0; k < spot.opponents.size() && k < size_t(MaxOpponents); ++k) {
    Seat seat;
    seat.knownCount = TakeCards(spot.opponents[k].shown, seen, seat.known, ownCards);
    p.opponents.push_back(seat);
  }
  std::array<int, 52> dead{};
  const int deadCount = TakeCards(spot.dead, seen, dead, 52);

  if (p.kind == StudKind) {
    PlanStud(spot, p, deadCount);
  } else {
    p.player.hidden = ownCards - p.player.knownCount;
    p.boardFuture = 5 - p.boardKnown;
    for (Seat& seat : p.opponents) seat.hidden = ownCards - seat.knownCount;
  }
  std::sort(p.opponents.begin(), p.opponents.end(), SeatBefore);
  for (int n = 0; n < 52; ++n)
    if (!(seen >> n & 1)) p.unseen.push_back(n);
  // A spot that asks for more cards than are unseen (never one of the table's) deals its last
  // opponents short.
  int needed = p.player.hidden + p.boardFuture;
  for (Seat& seat : p.opponents) {
    seat.hidden = std::clamp(int(p.unseen.size()) - needed, 0, seat.hidden);
    needed += seat.hidden;
  }

  Hash hash;
  hash.Add(uint64_t(p.kind) << 8 | uint64_t(p.rule));
  hash.Add(seen);
  auto addSeat = [&](const Seat& seat) {
    hash.Add(uint64_t(seat.hidden) << 8 | uint64_t(seat.knownCount));
    for (int k = 0; k < seat.knownCount; ++k) hash.Add(uint64_t(seat.known[size_t(k)]));
  };
  addSeat(p.player);
  hash.Add(uint64_t(p.boardFuture) << 8 | uint64_t(p.boardKnown));
  for (int k = 0; k < p.boardKnown; ++k) hash.Add(uint64_t(p.board[size_t(k)]));
  for (const Seat& seat : p.opponents) addSeat(seat);
  p.seed = hash.Value();
  return p;
}

// Binomial coefficients up to 52 choose 7.
struct Binomials {
  std::array<std::array<int64_t, 8>, 53> c{};
  constexpr Binomials() {
    for (int n = 0; n <= 52; ++n) {
      c[size_t(n)][0] = 1;
      for (int k = 1; k <= 7; ++k) c[size_t(n)][size_t(k)] = n == 0 ? 0 : c[size_t(n - 1)][size_t(k - 1)] + c[size_t(n - 1)][size_t(k)];
    }
  }
  int64_t operator()(int n, int k) const { return n < 0 || k < 0 || k > 7 ? 0 : c[size_t(n)][size_t(k)]; }
};
constexpr Binomials Choose;

using Combo = std::array<uint8_t, MaxHidden>;

// Every `size`-card subset of places 0 to n - 1, ascending within, in colex order: the subset's
// index is the sum of Choose(place[i], i + 1), the Rank below.
std::vector<Combo> CombosOf(int n, int size) {
  std::vector<Combo> out;
  Combo c{};
  if (size == 0) return {c};
  if (n < size) return out;
  out.reserve(size_t(Choose(n, size)));
  for (int i = 0; i < size; ++i) c[size_t(i)] = uint8_t(i);
  while (c[size_t(size - 1)] < n) {
    out.push_back(c);
    int i = 0;
    while (i < size - 1 && c[size_t(i)] + 1 == c[size_t(i + 1)]) ++i;
    ++c[size_t(i)];
    for (int j = 0; j < i; ++j) c[size_t(j)] = uint8_t(j);
  }
  return out;
}

// The count by trials.
class TrialDeals {
 public:
  explicit TrialDeals(const Problem& p) : p(p), random(p.seed), deck(p.unseen) {}

  bool Done() const { return done >= TrialCount; }
  void Step() {
    const int64_t perTrial = int64_t(p.opponents.size() + 1) * ValuesPerHand(p.kind, p.rule);
    const int trials = int(std::clamp<int64_t>(SliceWork / perTrial, 1, TrialCount - done));
    for (int t = 0; t < trials; ++t) Trial();
    done += trials;
  }
  double Chance() const {
    double sum = 0;
    for (size_t ties = 0; ties < shares.size(); ++ties) sum += double(shares[ties]) / double(ties + 1);
    return sum / TrialCount;
  }

 private:
  void Trial() {
    int left = int(deck.size());
    auto draw = [&] {
      const uint32_t j = random.Below(uint32_t(left));
      --left;
      std::swap(deck[j], deck[size_t(left)]);
      return deck[size_t(left)];
    };
    std::array<int, MaxBoardCards> board = p.board;
    int boardCount = p.boardKnown;
    for (int k = 0; k < p.boardFuture; ++k) board[size_t(boardCount++)] = draw();
    const HandKey boardKey = trialdeal::KeyOfNumbers(board.data(), boardCount);
    auto valueOf = [&](const Seat& seat) {
      std::array<int, MaxSeatCards> own = seat.known;
      int count = seat.knownCount;
      for (int k = 0; k < seat.hidden; ++k) own[size_t(count++)] = draw();
      return Score(p.kind, p.rule, own.data(), count, board.data(), boardCount, boardKey);
    };
    const HandValue mine = valueOf(p.player);
    int better = 0, ties = 0;
    for (const Seat& seat : p.opponents) {
      const HandValue theirs = valueOf(seat);
      better += theirs > mine;
      ties += theirs == mine;
    }
    if (!better) ++shares[size_t(ties)];
  }

  const Problem& p;
  TrialRandom random;
  std::vector<int> deck;
  int done = 0;
  std::array<int64_t, MaxOpponents + 1> shares{};
};

// The exact count, for one or two opponents. The cards still to come that every hand or only the
// player's shares (the rest of the board; in Stud the player's own cards to come) are enumerated
// one way at a time ("outer"); for each, the opponents' holdings from the cards left. With two
// opponents, the pairs of holdings that share no card are counted by inclusion and exclusion over
// the second one's holdings by the cards they contain.
class ExactCount {
 public:
  // Whether the spot is counted exactly; false leaves it to the trials.
  static bool Suits(const Problem& p) {
    const int k = int(p.opponents.size());
    if (k < 1 || k > 2) return false;
    if (p.player.hidden > 0 && p.boardFuture > 0) return false;
    for (const Seat& seat : p.opponents)
      if (seat.hidden > MaxHidden) return false;
    const int outer = p.player.hidden + p.boardFuture;
    if (outer > MaxHidden) return false;
    const int u = int(p.unseen.size());
    const int r = u - outer;
    const int64_t per = ValuesPerHand(p.kind, p.rule);
    const bool twins = k == 2 && SameSeat(p.opponents[0], p.opponents[1]);
    int64_t work = 0;
    for (int d = 0; d < (k == 2 && !twins ? 2 : 1); ++d) work += Choose(r, p.opponents[size_t(d)].hidden) * per;
    if (k == 2) work += (Choose(r, p.opponents[0].hidden) + Choose(r, p.opponents[1].hidden)) * SubsetWork;
    return Choose(u, outer) * work <= ExactWorkLimit;
  }

  explicit ExactCount(const Problem& p)
      : p(p), shared(p.boardFuture > 0), outerSize(p.player.hidden + p.boardFuture),
        r(int(p.unseen.size()) - outerSize) {}

  bool Done() const { return prepared && outerIndex >= outer.size(); }

  void Step() {
    int64_t work = 0;
    if (!prepared) {
      Prepare();
      return;
    }
    while (!Done() && work < SliceWork) {
      switch (stage) {
        case Stage::Setup:
          SetUp();
          stage = Stage::Classify;
          break;
        case Stage::Classify:
          work += Classify(classifying, SliceWork - work);
          if (cursor >= Holdings(classifying).size()) {
            cursor = 0;
            if (classifying == 0 && p.opponents.size() == 2 && !twins) {
              classifying = 1;
            } else {
              classifying = 0;
              stage = p.opponents.size() == 2 ? Stage::Tables : Stage::Sum;
            }
          }
          break;
        case Stage::Tables:
          work += BuildTables(SliceWork - work);
          if (cursor >= Holdings(1).size()) {
            cursor = 0;
            stage = Stage::Sum;
          }
          break;
        case Stage::Sum:
          work += Sum(SliceWork - work);
          if (cursor >= Holdings(0).size()) {
            cursor = 0;
            stage = Stage::Setup;
            ++outerIndex;
          }
          break;
      }
    }
  }

  double Chance() const {
    const int k = int(p.opponents.size());
    const int h0 = p.opponents[0].hidden;
    int64_t ways = int64_t(outer.size()) * Choose(r, h0);
    if (k == 2) ways *= Choose(r - h0, p.opponents[1].hidden);
    if (ways == 0) return 0;
    const double shares = k == 1 ? 6.0 * double(pairs[0][0]) + 3.0 * double(pairs[1][0])
                                 : 6.0 * double(pairs[0][0]) + 3.0 * double(pairs[0][1] + pairs[1][0]) +
                                       2.0 * double(pairs[1][1]);
    return shares / (6.0 * double(ways));
  }

 private:
  enum class Stage { Setup, Classify, Tables, Sum };
  // A holding's sets of cards counted or looked up cost about as much as a few hand values.
  static constexpr int64_t SubsetWork = 4;
  enum Class : uint8_t { Worse = 0, Tie = 1, Better = 2 };

  // The lists of holdings and the tables, a slice of its own.
  void Prepare() {
    prepared = true;
    outer = CombosOf(int(p.unseen.size()), outerSize);
    const int k = int(p.opponents.size());
    twins = k == 2 && SameSeat(p.opponents[0], p.opponents[1]);
    holdings[0] = CombosOf(r, p.opponents[0].hidden);
    if (k == 2 && p.opponents[1].hidden != p.opponents[0].hidden) holdings[1] = CombosOf(r, p.opponents[1].hidden);
    if (k == 2) {
      overlap = std::min(p.opponents[0].hidden, p.opponents[1].hidden);
      // A set as large as the second opponent's holding is one of them: its class says it.
      for (int c = 0; c < 2; ++c)
        for (int s = 1; s <= overlap && s < p.opponents[1].hidden; ++s) containing[c][s].resize(size_t(Choose(r, s)));
    }
    for (int d = 0; d < k; ++d) classes[d].resize(Holdings(d).size());
  }

  const std::vector<Combo>& Holdings(int opponent) const {
    return opponent == 1 && p.opponents.size() == 2 && p.opponents[1].hidden == p.opponents[0].hidden ? holdings[0]
                                                                                                       : holdings[opponent];
  }

  void SetUp() {
    const Combo& out = outer[outerIndex];
    std::array<bool, 52> taken{};
    for (int i = 0; i < outerSize; ++i) taken[out[size_t(i)]] = true;
    left.clear();
    for (size_t i = 0; i < p.unseen.size(); ++i)
      if (!taken[i]) left.push_back(p.unseen[i]);
    board = p.board;
    boardCount = p.boardKnown;
    std::array<int, MaxSeatCards> own = p.player.known;
    int ownCount = p.player.knownCount;
    for (int i = 0; i < outerSize; ++i) {
      const int card = p.unseen[out[size_t(i)]];
      if (shared)
        board[size_t(boardCount++)] = card;
      else
        own[size_t(ownCount++)] = card;
    }
    boardKey = trialdeal::KeyOfNumbers(board.data(), boardCount);
    mine = Score(p.kind, p.rule, own.data(), ownCount, board.data(), boardCount, boardKey);
    for (auto& bySize : containing)
      for (auto& table : bySize) std::fill(table.begin(), table.end(), 0);
    holdingsOf[0] = holdingsOf[1] = 0;
  }

  int64_t Classify(int d, int64_t budget) {
    const Seat& seat = p.opponents[size_t(d)];
    const int64_t per = ValuesPerHand(p.kind, p.rule);
    int64_t work = 0;
    std::array<int, MaxSeatCards> own = seat.known;
    for (; cursor < Holdings(d).size() && work < budget; ++cursor, work += per) {
      const Combo& holding = Holdings(d)[cursor];
      for (int i = 0; i < seat.hidden; ++i) own[size_t(seat.knownCount + i)] = left[holding[size_t(i)]];
      const HandValue theirs =
          Score(p.kind, p.rule, own.data(), seat.knownCount + seat.hidden, board.data(), boardCount, boardKey);
      classes[d][cursor] = theirs < mine ? Worse : theirs == mine ? Tie : Better;
    }
    return work;
  }

  const std::vector<uint8_t>& ClassesOf(int opponent) const { return classes[twins ? 0 : opponent]; }

  // The colex index of the places of `holding` picked by `mask`, and how many they are.
  static int64_t RankOf(const Combo& holding, int size, unsigned mask, int& picked) {
    int64_t rank = 0;
    picked = 0;
    for (int i = 0; i < size; ++i)
      if (mask >> i & 1) rank += Choose(holding[size_t(i)], ++picked);
    return rank;
  }

  // The second opponent's holdings that do not lose, by class, by each set of up to `overlap`
  // cards they contain.
  int64_t BuildTables(int64_t budget) {
    const int size = p.opponents[1].hidden;
    const std::vector<uint8_t>& cls = ClassesOf(1);
    int64_t work = 0;
    for (; cursor < Holdings(1).size() && work < budget; ++cursor, work += SubsetWork) {
      const uint8_t c = cls[cursor];
      if (c == Better) continue;
      ++holdingsOf[c];
      for (unsigned mask = 1; mask + 1 < (1u << size); ++mask) {
        int picked = 0;
        const int64_t rank = RankOf(Holdings(1)[cursor], size, mask, picked);
        if (picked <= overlap) ++containing[c][size_t(picked)][size_t(rank)];
      }
    }
    return work;
  }

  int64_t Sum(int64_t budget) {
    const std::vector<uint8_t>& cls = ClassesOf(0);
    const int size = p.opponents[0].hidden;
    int64_t work = 0;
    const int64_t perHolding = p.opponents.size() == 1 ? 1 : SubsetWork;
    const int whole = p.opponents.size() == 2 ? p.opponents[1].hidden : 0;
    const std::vector<uint8_t>& second = ClassesOf(1);
    for (; cursor < Holdings(0).size() && work < budget; ++cursor, work += perHolding) {
      const uint8_t c = cls[cursor];
      if (c == Better) continue;
      if (p.opponents.size() == 1) {
        ++pairs[c][0];
        continue;
      }
      // The second opponent's holdings of each class that share no card with this one.
      int64_t apart[2] = {holdingsOf[0], holdingsOf[1]};
      for (unsigned mask = 1; mask < (1u << size); ++mask) {
        int picked = 0;
        const int64_t rank = RankOf(Holdings(0)[cursor], size, mask, picked);
        if (picked > overlap) continue;
        const int64_t sign = picked % 2 ? -1 : 1;
        if (picked == whole) {
          if (second[size_t(rank)] != Better) apart[second[size_t(rank)]] += sign;
          continue;
        }
        for (int c2 = 0; c2 < 2; ++c2) apart[c2] += sign * containing[c2][size_t(picked)][size_t(rank)];
      }
      pairs[c][0] += apart[0];
      pairs[c][1] += apart[1];
    }
    return work;
  }

  const Problem& p;
  bool shared;
  int outerSize;
  int r;
  bool prepared = false;
  std::vector<Combo> outer;
  std::vector<Combo> holdings[2];   // the second only when its size differs from the first's
  bool twins = false;
  int overlap = 0;
  std::array<std::array<std::vector<int32_t>, MaxHidden + 1>, 2> containing;
  std::vector<uint8_t> classes[2];
  int64_t holdingsOf[2] = {};
  int64_t pairs[2][2] = {};   // by the classes of the first and second opponent (the second: 0 alone)

  size_t outerIndex = 0;
  Stage stage = Stage::Setup;
  int classifying = 0;
  size_t cursor = 0;
  std::vector<int> left;
  std::array<int, MaxBoardCards> board{};
  int boardCount = 0;
  HandKey boardKey;
  HandValue mine = 0;
};

}  // namespace

struct WinChanceCount::Impl {
  explicit Impl(const OddsSpot& spot) : problem(ProblemOf(spot)) {
    PrepareHandEvaluator();
    if (problem.opponents.empty()) {
      alone = true;
    } else if (ExactCount::Suits(problem)) {
      exact = std::make_unique<ExactCount>(problem);
    } else {
      trials = std::make_unique<TrialDeals>(problem);
    }
  }
  bool Done() const { return alone || (exact ? exact->Done() : trials->Done()); }

  Problem problem;
  bool alone = false;
  std::unique_ptr<ExactCount> exact;
  std::unique_ptr<TrialDeals> trials;
};

WinChanceCount::WinChanceCount(const OddsSpot& spot) : impl(std::make_unique<Impl>(spot)) {}
WinChanceCount::~WinChanceCount() = default;

bool WinChanceCount::Step() {
  if (impl->Done()) return true;
  if (impl->exact)
    impl->exact->Step();
  else
    impl->trials->Step();
  return impl->Done();
}

bool WinChanceCount::Done() const { return impl->Done(); }

double WinChanceCount::Chance() const {
  if (!Done()) return 0;
  if (impl->alone) return 1;
  return impl->exact ? impl->exact->Chance() : impl->trials->Chance();
}

bool WinChanceCount::Exact() const { return impl->alone || impl->exact != nullptr; }

double WinChanceOf(const OddsSpot& spot) {
  WinChanceCount count(spot);
  while (!count.Step()) {
  }
  return count.Chance();
}

std::string WinChanceText(double chance) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", std::clamp(chance, 0.0, 1.0) * 100.0);
  return text;
}

HandValue SeatHandValue(GameKind kind, OmahaHandRule rule, const std::vector<SpotCard>& own,
                        const std::vector<SpotCard>& board) {
  PrepareHandEvaluator();
  std::array<int, 52> ownNumbers{}, boardNumbers{};
  uint64_t seen = 0;
  const int ownCount = TakeCards(own, seen, ownNumbers, kind == OmahaKind ? 4 : MaxSeatCards);
  const int boardCount = TakeCards(board, seen, boardNumbers, kind == OmahaKind ? 5 : MaxSeatCards - ownCount);
  return Score(kind, rule, ownNumbers.data(), ownCount, boardNumbers.data(), boardCount,
               trialdeal::KeyOfNumbers(boardNumbers.data(), boardCount));
}

std::string SpotError(const OddsSpot& spot) {
  uint64_t seen = 0;
  const std::vector<SpotCard>* lists[] = {&spot.hand, &spot.board, &spot.dead};
  auto check = [&](const std::vector<SpotCard>& cards) -> std::string {
    for (const SpotCard& card : cards) {
      if (!IsReal(card)) return "a card that is not a card (rank " + std::to_string(card.rank) + ", suit " +
                                std::to_string(card.suit) + ")";
      const uint64_t bit = uint64_t(1) << NumberOf(card);
      if (seen & bit) return "the card " + NameOf(card) + " is given twice";
      seen |= bit;
    }
    return "";
  };
  for (const auto* list : lists)
    if (std::string error = check(*list); !error.empty()) return error;
  for (const OddsOpponent& opponent : spot.opponents)
    if (std::string error = check(opponent.shown); !error.empty()) return error;

  const int hand = int(spot.hand.size());
  const int board = int(spot.board.size());
  const int opponents = int(spot.opponents.size());
  if (opponents < 1 || opponents > MaxOpponents) return "the opponents must be 1 to 7, not " + std::to_string(opponents);
  if (spot.kind == StudKind) {
    if (hand < 3 || hand > 7) return "a Stud hand holds 3 to 7 own cards, not " + std::to_string(hand);
    if (hand + board > 7) return "a Stud hand and the board hold 7 cards at most, not " + std::to_string(hand + board);
    const int ups = std::min(hand, 6) - 2;
    for (const OddsOpponent& opponent : spot.opponents)
      if (int(opponent.shown.size()) != ups)
        return "every Stud opponent shows " + std::to_string(ups) + (ups == 1 ? " up card" : " up cards") +
               " with " + std::to_string(hand) + " own cards, not " + std::to_string(opponent.shown.size());
  } else {
    const int own = OwnCardsOf(spot.kind);
    const char* game = spot.kind == OmahaKind ? "an Omaha hand" : "a Hold'em hand";
    if (hand != own) return std::string(game) + " holds " + std::to_string(own) + " own cards, not " + std::to_string(hand);
    if (board != 0 && (board < 3 || board > 5)) return "the board holds 0, 3, 4 or 5 cards, not " + std::to_string(board);
    for (const OddsOpponent& opponent : spot.opponents)
      if (int(opponent.shown.size()) > own)
        return "an opponent shows " + std::to_string(opponent.shown.size()) + " cards of his " + std::to_string(own);
  }
  // The cards the game deals in all: every seat's own cards and the board, and the dead besides.
  const int seats = opponents + 1;
  const int dealt = spot.kind == StudKind ? seats * hand + board
                                          : seats * OwnCardsOf(spot.kind) + 5;
  if (dealt + int(spot.dead.size()) > 52) return "more cards than a deck holds";
  return "";
}
