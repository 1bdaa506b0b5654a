#include "ai/StrongDecision.h"

#include <algorithm>
#include <cmath>

#include "ui/ScreenRequests.h"

namespace {

// Simulated deals per estimate at most: the Hold'em one is the cheapest per deal, an Omaha hand
// costs six values a deal. A card-room Omaha deal costs more than a house one (two own and three
// board cards are sought among the pairs when the whole board would play), so a few fewer are
// dealt and the decision takes about as long.
int32_t TrialsFor(const GameParams& params) {
  if (params.kind == OmahaKind) return CardRoomRules(params) ? 320 : 400;
  return params.kind == StudKind ? 700 : 1000;
}

// A rate seen over `of` chances, starting from `prior` as if seen over `weight` chances, so that a
// few hands do not swing it.
float Rate(int32_t count, int32_t of, float prior, float weight) {
  return (float(count) + prior * weight) / (float(of) + weight);
}

float FoldRate(const SeatRecord& record) { return Rate(record.foldsToBets, record.facedBets, 0.4f, 3.0f); }

// How often a seat gives up to a bet or a raise, in any round: what a bluff or a thin bet
// against it can count on. Heads-up a game lasts few hands: the read follows the seat sooner.
float GiveUpRate(const SeatRecord& record, bool headsUp) {
  return Rate(record.foldsToBets + record.foldsToRaises, record.facedBets + record.facedRaises, 0.4f,
              headsUp ? 2.0f : 3.0f);
}

// 0 against a seat that gives up as often as most, 1 against one that never does.
float Stubbornness(float giveUp) { return std::clamp((0.4f - giveUp) / 0.25f, 0.0f, 1.0f); }

int32_t LastStreet(const GameParams& params) { return params.kind == StudKind ? 4 : 3; }

struct Table {
  int32_t toCall = 0;
  int32_t pot = 0;         // every chip in the middle, bets of the round included
  float equity = 0;
  float field = 0;         // the opponents expected to stay in
  int32_t active = 0;      // opponents who can still bet
  int32_t yetToAct = 0;    // of them, those who have not acted in this round
  bool inPosition = false; // the player acts last in the rounds to come
  float foldRate = 0.4f;   // how often the opponents who can still bet fold to a bet
  float giveUp = 0.4f;     // how often they fold to a bet or a raise in any round
  float betRate = 0.3f;    // how often they bet or raise after the first round
  int32_t street = 0;
  bool unopened = false;   // the first round with no raise yet, only the forced bets
  float allFold = 1;       // the chance that every opponent still to act folds (by their presence)
};

// The total of a no-limit bet or raise: `fraction` of the pot after calling on top of the call,
// at least the table's minimum, all-in when that is most of the stack anyway.
int32_t NoLimitTotal(const Player& player, int32_t highest, int32_t stake, const Table& t, float fraction) {
  const int64_t stack = int64_t(player.money) + player.bet;
  int64_t total = int64_t(highest) + int64_t(std::lround(fraction * float(t.pot + t.toCall)));
  total = std::max<int64_t>(total, highest > 0 ? 2 * int64_t(highest) : stake);
  if (total * 2 >= stack) total = stack;
  return int32_t(std::min(total, stack));
}

StrongChoice Aggress(const Player& player, int32_t highest, int32_t stake, const Table& t, const GameParams& params,
                     float fraction) {
  StrongChoice choice;
  choice.action = highest > 0 ? ActionRaise : ActionBet;
  if (params.betType == LimitBetting)
    choice.total = highest > 0 ? 2 * highest : stake;
  else
    choice.total = NoLimitTotal(player, highest, stake, t, fraction);
  return choice;
}

StrongChoice Passive(int32_t action) {
  StrongChoice choice;
  choice.action = action;
  return choice;
}

}  // namespace

float CallPrice(int32_t toCall, int32_t potTotal) {
  if (toCall <= 0) return 0;
  const int64_t after = int64_t(potTotal) + toCall;
  return after > 0 ? float(toCall) / float(after) : 0.5f;
}

namespace {

float RaiseRate(const SeatRecord& record, bool headsUp) {
  // Heads-up most hands are worth a raise, and a game lasts few hands: the read starts wider and
  // follows what the seat does sooner.
  return headsUp ? Rate(record.raisedHands, record.hands, 0.35f, 2.0f) : Rate(record.raisedHands, record.hands, 0.12f, 5.0f);
}

}  // namespace

OpponentRange RangeOf(const Player& seat, const SeatRecord& record, int32_t street, bool raised, bool owes, bool headsUp) {
  OpponentRange range;
  range.seat = &seat;
  const float plays = Rate(record.played, record.hands, 0.32f, 3.0f);
  const float raises = RaiseRate(record, headsUp);
  const float bets = Rate(record.laterBets, record.laterActs, 0.3f, 6.0f);
  const float folds = FoldRate(record);
  const int32_t last = std::min(street, StreetCount - 1);
  for (int32_t s = 0; s <= last; ++s) {
    float& keep = range.keep[size_t(s)];
    switch (record.rounds[size_t(s)].action) {
      case RoundAction::Reraised: keep = s == 0 ? raises * 0.4f : bets * 0.5f; break;
      case RoundAction::Bet: keep = s == 0 ? raises : bets; break;
      case RoundAction::Called: keep = s == 0 ? plays : 1.0f - folds; break;
      case RoundAction::None:
        // A seat yet to act; one put all-in by its forced bet holds any hand.
        if (s == 0 && s == street && seat.IsActive()) {
          // Facing a raise it goes on with about the hands it would raise with itself.
          keep = raised ? raises : plays;
          const float forced = seat.bet > 0 ? (raised ? 0.03f : 0.2f) : 0.0f;
          range.presence = std::clamp((raised ? raises : plays) + forced, 0.05f, 1.0f);
        }
        break;
      case RoundAction::Checked:
      default: break;
    }
    keep = std::clamp(keep, s == 0 ? 0.03f : 0.15f, 1.0f);
  }
  // A seat that has yet to answer a raise of this round goes on only with a part of its range.
  if (owes && seat.IsActive() && record.rounds[size_t(last)].action != RoundAction::None) {
    range.presence = std::clamp(2.0f * raises, 0.1f, 0.6f);
    float& keep = range.keep[size_t(last)];
    keep = std::min(keep, std::clamp(1.5f * (last == 0 ? raises : bets), 0.1f, 1.0f));
  }
  // Heads-up a seat that never gives up plays whatever it is dealt, and plays it to the end.
  if (headsUp) {
    const float stays = Stubbornness(GiveUpRate(record, true));
    for (int32_t s = 0; s <= last; ++s) {
      const RoundAction action = record.rounds[size_t(s)].action;
      if (action == RoundAction::Called || action == RoundAction::None)
        range.keep[size_t(s)] += stays * (1.0f - range.keep[size_t(s)]);
    }
    range.presence += stays * (1.0f - range.presence);
  }
  if (!seat.IsActive()) range.presence = 1;
  return range;
}

namespace {

// The table as the strong seat reads it: the opponents' ranges into `query`, the rest into the
// returned Table (its equity still to be estimated).
Table ReadTable(const Player& player, int32_t highest, int32_t potTotal, const TableState& table, int32_t index,
                const GameParams& params, EquityQuery& query) {
  const TableOpponents& notes = TheTableOpponents();
  Table t;
  t.toCall = std::max(0, highest - player.bet);
  t.pot = potTotal;
  t.street = BettingRound(table, player, params);
  query.own = &player.cards;
  query.board = &player.boardCards;
  query.kind = params.kind;
  query.trials = TrialsFor(params);
  query.twoAndThree = CardRoomRules(params);
  // Against many seats an Omaha hand's share is small and known closely well before the last deal.
  if (params.kind == OmahaKind) query.enough = 0.02f;
  float foldSum = 0;
  float giveUpSum = 0;
  float betSum = 0;
  bool anyRaise = false;
  bool laterSeatActive = false;
  for (size_t k = 0; k < table.players.size(); ++k)
    if (int32_t(k) != index && !table.players[k].folded)
      anyRaise |= notes.Record(table.players[k].seat).rounds[size_t(t.street)].action >= RoundAction::Bet;
  for (size_t k = 0; k < table.players.size(); ++k) {
    const Player& seat = table.players[k];
    if (int32_t(k) == index || seat.folded) continue;
    const SeatRecord& record = notes.Record(seat.seat);
    const bool owes = anyRaise && seat.bet < highest;
    query.opponents.push_back(RangeOf(seat, record, t.street, anyRaise, owes, table.players.size() == 2));
    t.field += query.opponents.back().presence;
    if (!seat.IsActive()) continue;
    t.allFold *= 1.0f - query.opponents.back().presence;
    ++t.active;
    foldSum += FoldRate(record);
    giveUpSum += GiveUpRate(record, table.players.size() == 2);
    betSum += Rate(record.laterBets, record.laterActs, 0.3f, 6.0f);
    t.yetToAct += record.rounds[size_t(t.street)].action == RoundAction::None || seat.bet < highest;
    laterSeatActive |= int32_t(k) > index;
  }
  if (t.active > 0) t.foldRate = foldSum / float(t.active);
  if (t.active > 0) t.giveUp = giveUpSum / float(t.active);
  if (t.active > 0) t.betRate = betSum / float(t.active);
  t.inPosition = params.kind == StudKind ? t.yetToAct == 0 : !laterSeatActive;
  // In Stud the bring-in opens cheaply and a call there sees the next card: no open-or-fold rule.
  t.unopened = t.street == 0 && !anyRaise && params.kind != StudKind;
  return t;
}

// The lines a hand's equity is held against, for this table and style.
struct Lines {
  float fair = 0;       // an equal share of the pot among the seats expected to stay
  float stubborn = 0;   // 0 against seats that fold as often as most, 1 against seats that never do
  float value = 0;      // a raise for value
  float margin = 0;     // above the price, for a call
  float light = 0;      // below the price, for a first-round call against seats that neither fold nor bet
};

Lines LinesFor(const Player& player, const Table& t, const StyleTraits& style) {
  Lines lines;
  lines.fair = 1.0f / (std::max(t.field, 0.5f) + 1.0f);
  // Against seats that seldom fold, thinner hands are worth a bet and bluffs are not.
  lines.stubborn = Stubbornness(t.giveUp);
  // Against seats that never fold the hand's share alone decides: the style's taste for risk
  // gives way to a slim edge over the fair share, and a call wants no more than its price.
  const float s = lines.stubborn;
  lines.value = lines.fair + (1.0f - lines.fair) * ((1.0f - s) * (0.30f - 0.08f * (style.aggression - 1.0f)) + s * 0.08f);
  lines.margin = (1.0f - s) * (0.02f - 0.3f * style.looseness + (t.inPosition ? -0.01f : 0.03f)) + 0.01f * float(t.yetToAct);
  // A seat that calls everything and never bets hands over the lead after the first round: a
  // hand a little short of its price there wins it back by betting only when it arrives.
  if (t.street == 0) lines.light = 0.1f * s * std::clamp(1.0f - t.betRate / 0.3f, 0.0f, 1.0f);
  // A call of most of the stack leaves nothing to be outplayed for later: the price alone counts.
  if (2 * int64_t(t.toCall) >= player.money) lines.margin = 0.005f * float(t.yetToAct) - 0.1f * style.looseness;
  return lines;
}

// The equities at which the decision below changes its action, worked out before the estimate so
// that it can stop once its answer is clear.
struct Thresholds {
  float open = 0;       // the first round unopened: a raise
  float steal = 2;      // the same, when the seats to come fold enough (above 1: never)
  float lightCall = 2;  // the same, a call against seats that neither fold nor bet
  float bet = 0;        // checked to: a bet
  float value = 0;      // facing a bet: a raise for value
  float call = 0;       // facing a bet: a call
  float drawRaise = 0;  // facing a bet with a draw: a semi-bluff raise
  float drawCall = 2;   // the same, a call with deep stacks behind
  float slowPlay = 0.85f;
};

Thresholds ThresholdsFor(const Player& player, const Table& t, const Lines& lines, const StyleTraits& style,
                         float price, const GameParams& params) {
  Thresholds at;
  const float fair = lines.fair;
  at.open = fair + (1.0f - fair) * ((1.0f - lines.stubborn) * (0.12f - 0.5f * style.looseness) + lines.stubborn * 0.02f);
  if (t.allFold >= 0.4f) at.steal = at.open - 0.25f * t.allFold * style.aggression;
  if (t.toCall > 0 && lines.light > 0) at.lightCall = fair - lines.light;
  at.bet = fair + (1.0f - fair) * ((1.0f - lines.stubborn) * (0.16f - 0.08f * (style.aggression - 1.0f)) +
                                   lines.stubborn * 0.05f);
  at.value = lines.value;
  at.call = price + lines.margin - lines.light;
  at.drawRaise = 0.8f * price;
  if (params.betType != LimitBetting && player.money >= 6 * t.toCall) at.drawCall = 0.75f * price;
  return at;
}

// The lines the estimate is held against in this spot, for stopping early.
std::vector<float> LinesOfSpot(const Table& t, const Thresholds& at, bool canRaise, bool draw, bool lastStreet) {
  if (t.unopened && canRaise && t.active > 0) return {at.open, at.steal, at.lightCall};
  if (t.toCall == 0) return lastStreet ? std::vector<float>{at.bet} : std::vector<float>{at.bet, at.slowPlay};
  if (draw) return {at.value, at.call, at.drawRaise, at.drawCall};
  return {at.value, at.call};
}

// The share of the pot a hand needs to be played for the whole stack, heads-up against a seat that
// puts its stack in with any hand, by the effective stack in stakes. A folded hand costs little
// (nothing at all out of the blind) and a better one soon comes, while every all-in may end the
// game: the deeper the stacks the more the hand must be ahead, and the less so once the forced
// bets eat them. bench/all_in_bound.py works the rows out for this table's tournaments (the stake
// doubling every seven hands), as the shares at which calling and folding win the game equally
// often, out of the blind; in Stud with the ante in. Depths 1, 3, 10, 20, 50, 100, 300, 1000.
float AllInShare(GameKind kind, float depth) {
  static constexpr float Depths[] = {0.0f, 0.5f, 1.0f, 1.3f, 1.7f, 2.0f, 2.5f, 3.0f};  // log10 of the depth
  static constexpr float Holdem[] = {0.500f, 0.503f, 0.552f, 0.583f, 0.620f, 0.644f, 0.676f, 0.706f};
  static constexpr float Omaha[] = {0.490f, 0.496f, 0.511f, 0.533f, 0.563f, 0.583f, 0.606f, 0.624f};
  // Stud: a fold loses the ante, and the up card seen tells more.
  static constexpr float Stud[] = {0.300f, 0.337f, 0.464f, 0.521f, 0.590f, 0.632f, 0.682f, 0.718f};
  const float* shares = kind == OmahaKind ? Omaha : kind == StudKind ? Stud : Holdem;
  const float at = std::clamp(std::log10(std::max(depth, 1.0f)), 0.0f, 3.0f);
  size_t k = 1;
  while (k + 1 < std::size(Depths) && Depths[k] < at) ++k;
  const float f = (at - Depths[k - 1]) / (Depths[k] - Depths[k - 1]);
  return shares[k - 1] + f * (shares[k] - shares[k - 1]);
}

// The most the player can win or lose in this hand: its stack against the deepest opponent's.
int64_t EffectiveStack(const Player& player, const EquityQuery& query) {
  int64_t deepest = 0;
  for (const OpponentRange& range : query.opponents)
    deepest = std::max(deepest, int64_t(range.seat->money) + range.seat->bet);
  return std::min(deepest, int64_t(player.money) + player.bet);
}

// Heads-up, a hand played for the whole stack or not at all. The line is AllInShare's, less what
// the hand has already put in (folding loses that), and never below the price.
struct AllInSpot {
  float line = -1;       // below 0: not such a spot
  bool anyHand = false;  // the rival raises nearly every hand and seldom gives one up
};

// Such spots: against a seat that raises nearly every hand and seldom gives one up, every
// decision (whatever goes in is raised again); against a seat not yet seen twice, a call of most
// of the stack and, with stacks of a few stakes, the first raise of the hand (a raise short of
// all-in there leaves too little behind to fold to a raise). Pot limit only with such short
// stacks: deeper, a flop is seen cheaply.
AllInSpot AllInSpotOf(const Player& player, const EquityQuery& query, const Table& t, float price, int32_t stake,
                      const TableState& table, const GameParams& params) {
  constexpr float ShortDepth = 25;   // stakes
  AllInSpot spot;
  if (params.betType == LimitBetting || table.players.size() != 2 || query.opponents.size() != 1 || stake <= 0)
    return spot;
  const float depth = float(EffectiveStack(player, query)) / float(stake);
  if (params.betType == PotLimitBetting && depth > ShortDepth) return spot;
  const SeatRecord& rival = TheTableOpponents().Record(query.opponents[0].seat->seat);
  spot.anyHand = RaiseRate(rival, true) >= 0.6f && t.giveUp <= 0.4f;
  // A seat not yet seen twice may be one that raises with anything.
  if (!spot.anyHand && rival.hands >= 2) return spot;
  const bool stackOff = t.toCall > 0 && 2 * int64_t(t.toCall) >= player.money;
  const bool shortOpen = t.unopened && depth <= ShortDepth;
  if (!spot.anyHand && !stackOff && !shortOpen) return spot;
  const float sunk = 0.3f * float(player.bet) / float(stake) / std::max(depth, 1.0f);
  spot.line = std::max(price, AllInShare(params.kind, depth) - sunk);
  return spot;
}

// Whether no opponent has yet bet or raised in this game (a forced bet is neither).
bool NeverBet(const EquityQuery& query) {
  const TableOpponents& notes = TheTableOpponents();
  return std::all_of(query.opponents.begin(), query.opponents.end(), [&](const OpponentRange& range) {
    const SeatRecord& record = notes.Record(range.seat->seat);
    return record.laterBets == 0 && record.raisedHands == 0;
  });
}

// Stacks of at most this many stakes are short: a game there lasts a few hands.
constexpr int64_t ShortStakes = 20;

}  // namespace

StrongChoice DecideStrongAction(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool raiseCapped,
                                TableState& table, int32_t index, const GameParams& params) {
  PresentFrameNow();
  TableOpponents& notes = TheTableOpponents();
  const StyleTraits style = TraitsOf(notes.Record(player.seat).style);
  EquityQuery query;
  Table t = ReadTable(player, highest, potTotal, table, index, params, query);
  if (query.opponents.empty()) {
    player.winEstimate = EstimateEquity(query, notes);
    return Passive(t.toCall > 0 ? ActionCall : ActionCheck);
  }
  const float price = CallPrice(t.toCall, t.pot);
  const Lines lines = LinesFor(player, t, style);
  const Thresholds at = ThresholdsFor(player, t, lines, style, price, params);
  const bool lastStreet = t.street >= LastStreet(params);
  const bool draw = !lastStreet && HoldsDraw(player.cards, params.kind == StudKind ? std::vector<Card>() : player.boardCards,
                                             params.kind);
  const bool canRaise = !raiseCapped && player.money > t.toCall;
  query.lines = LinesOfSpot(t, at, canRaise, draw, lastStreet);
  const AllInSpot allIn = AllInSpotOf(player, query, t, price, stake, table, params);
  const float commit = allIn.line;
  if (commit >= 0) {
    query.lines = {commit, at.call};
    // The share that counts is the one when called; against a seat that raises with anything,
    // against any hand.
    OpponentRange& rival = query.opponents[0];
    rival.presence = 1;
    if (allIn.anyHand) rival.keep = {1, 1, 1, 1, 1};
  }
  t.equity = EstimateEquity(query, notes);
  player.winEstimate = t.equity;
  if (commit >= 0) {
    if (t.equity >= commit && canRaise) return Aggress(player, highest, stake, t, params, 50.0f);
    if (t.equity >= commit) return Passive(t.toCall > 0 ? ActionCall : ActionCheck);
    if (t.toCall == 0) return Passive(ActionCheck);
    // After the first round the pot is there to be won: a bet short of the stack is called by
    // its price.
    if (t.street > 0 && 2 * int64_t(t.toCall) < player.money && t.equity >= at.call) return Passive(ActionCall);
    return Passive(ActionFold);
  }

  const float fair = lines.fair;
  const float roll = notes.NextUnit();
  // A seat that calls whatever it is shown pays for each hand as much as it is asked: the bet
  // follows the hand's edge over the fair share, small when slim and big when wide, so that the
  // edge adds up faster than the swings do.
  const float edge = std::max(0.0f, (t.equity - fair) / (1.0f - fair));
  const float byEdge =
      std::min(std::clamp(2.0f * edge, 0.1f, 1.5f), 12.0f * float(stake) * edge / float(std::max(1, t.pot + t.toCall)));
  const float sizing = (1.0f - lines.stubborn) * (t.street == 0 ? 1.0f : 0.55f + 0.25f * notes.NextUnit()) +
                       lines.stubborn * byEdge;

  // Heads-up with a few stakes behind, against a seat that calls whatever it is shown and has not
  // bet or raised once: the stack goes in once, on the last card, when the hand is known best and well ahead.
  // Until then the hand is seen as cheaply as it can be: a bet on an earlier card stakes the game
  // on a hand that the cards to come still turn, and the seat pays the same on the last one.
  if (params.betType != LimitBetting && table.players.size() == 2 && lines.stubborn >= 0.5f && NeverBet(query) &&
      EffectiveStack(player, query) <= ShortStakes * int64_t(stake)) {
    if (lastStreet && t.toCall == 0 && canRaise && t.equity >= 0.75f)
      return Aggress(player, highest, stake, t, params, 50.0f);
    if (t.toCall == 0) return Passive(ActionCheck);
    if (!lastStreet) return Passive(t.equity >= at.call ? ActionCall : ActionFold);
  }
  if (t.unopened && canRaise && t.active > 0) {
    // Nobody has raised: open with a raise or get out; the big blind checks what it may.
    if (t.equity >= at.open) return Aggress(player, highest, stake, t, params, sizing);
    // A steal: when the seats still to come fold most hands, a raise takes the blinds often
    // enough by itself, and the hand needs less to go on with.
    if (t.equity >= at.steal) return Aggress(player, highest, stake, t, params, sizing);
    if (t.equity >= at.lightCall) return Passive(ActionCall);
    return Passive(t.toCall > 0 ? ActionFold : ActionCheck);
  }
  if (t.toCall == 0) {
    // Checked to: a bet wants a little less than a raise does, as only better hands go on.
    // Checking a monster to a seat that never bets wins nothing.
    const bool slowPlay = t.equity >= at.slowPlay && !lastStreet && roll < 0.12f * (1.0f - lines.stubborn);
    if (t.equity >= at.bet && !slowPlay && canRaise) return Aggress(player, highest, stake, t, params, sizing);
    // The raiser of the round before keeps the lead against one or two, as its range says it may.
    const bool ledBefore = t.street > 0 && notes.Record(player.seat).rounds[size_t(t.street - 1)].action >= RoundAction::Bet;
    if (ledBefore && t.active <= 2 && roll < 0.5f * style.aggression * std::clamp(t.foldRate / 0.4f, 0.0f, 1.2f) &&
        canRaise)
      return Aggress(player, highest, stake, t, params, sizing);
    if (draw && t.active <= 2 && roll < 0.45f * style.aggression * (1.0f - lines.stubborn) && canRaise)
      return Aggress(player, highest, stake, t, params, sizing);
    // A bluff as often as the bet's price pays for it: a bet of B into P must take the pot more
    // than B / (P + B) of the time, so it is made about that often against seats that fold.
    const float betShare = sizing / (1.0f + sizing);
    const float bluff = style.bluffing * betShare * std::clamp(t.foldRate / 0.4f, 0.0f, 1.5f) * (1.0f - lines.stubborn) *
                        (t.inPosition ? 0.6f : 0.35f) / float(std::max(t.active, 1));
    if (t.active <= 2 && roll < bluff && canRaise) return Aggress(player, highest, stake, t, params, sizing);
    return Passive(ActionCheck);
  }
  if (t.equity >= at.value && canRaise && roll < 0.85f + 0.1f * style.aggression)
    return Aggress(player, highest, stake, t, params,
                   (1.0f - lines.stubborn) * (t.street == 0 ? 1.0f : 0.8f + 0.2f * notes.NextUnit()) + lines.stubborn * byEdge);
  if (draw && canRaise && t.active <= 2 && t.equity >= at.drawRaise && roll < 0.2f * style.aggression * (1.0f - lines.stubborn))
    return Aggress(player, highest, stake, t, params, 0.8f);
  if (t.equity >= at.call) return Passive(ActionCall);
  // A draw with deep stacks behind may call a little light for what it wins when it arrives.
  if (draw && t.equity >= at.drawCall) return Passive(ActionCall);
  return Passive(ActionFold);
}
