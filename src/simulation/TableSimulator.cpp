#include "simulation/TableSimulator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "base/ByteStream.h"
#include "base/Clock.h"
#include "ai/TableNotes.h"
#include "base/Random.h"
#include "cards/HandMask.h"
#include "cards/TablePace.h"
#include "handhistory/HandHistory.h"
#include "profile/ProfileStore.h"
#include "profile/RoundChips.h"
#include "profile/SavedTable.h"
#include "profile/TableRulesFile.h"
#include "simulation/TableInvariants.h"
#include "table/TableActions.h"
#include "table/TableOpponentsFile.h"
#include "table/TableProfile.h"
#include "table/TheGame.h"
#include "tableview/SeatDisplay.h"
#include "tableview/WinningCards.h"
#include "ui/ScreenRequests.h"

namespace {

constexpr int64_t FrameLimit = 2000000;   // frames one game may take before it counts as stuck
constexpr double FrameSeconds = 0.3;      // game time per simulated frame

const char* const RaiseCommands[] = {"RaisePlus", "RaiseMinus", "RaisePlus2", "RaiseMinus2", "Allin"};

// The human: deals every hand, and on his turn folds, calls, raises or changes the raise amount.
void PressLikeAUser(TheGame& game, std::minstd_rand& choice) {
  ButtonPanel& buttons = game.Buttons;
  if (buttons.IsEnabled("Deal") && buttons.Button("Deal").visible) {
    buttons.Press("Deal");
    return;
  }
  if (buttons.IsEnabled("FoldYes")) {
    buttons.Press(choice() % 2 ? "FoldYes" : "FoldNo");
    return;
  }
  if (!buttons.IsEnabled("Call")) return;
  const unsigned roll = choice() % 100;
  if (roll < 12)
    buttons.Press("Fold");
  else if (roll < 55)
    buttons.Press("Call");
  else if (roll < 80 || game.Params().betType == LimitBetting)
    buttons.Press("Raise");
  else
    buttons.Press(RaiseCommands[choice() % 5]);
}

// The first broken rule of the table's state, or "".
std::string BrokenRule(const TableState& table, int64_t chips) {
  if (ChipsOnTable(table) != chips) return "chips created or lost: " + std::to_string(ChipsOnTable(table));
  uint64_t seen = 0;
  auto place = [&seen](const std::vector<Card>& cards) {
    for (const Card& card : cards) {
      if (!IsRealCard(card)) return std::string("a blank card was dealt");
      const uint64_t bit = CardBit(card.rank, card.suit);
      if (seen & bit) return std::string("a card is in two places");
      seen |= bit;
    }
    return std::string();
  };
  std::string broken = place(table.deck.cards) + place(table.board.cards);
  for (const Player& seat : table.players) {
    if (seat.money < 0 || seat.bet < 0) return "negative money or bet at seat " + std::to_string(seat.seat);
    broken += place(seat.cards) + place(seat.discards);
  }
  return broken;
}

// The resume mode: it notices a collection by the saved-game flag that every collection sets, and
// swaps the table being played for one built from the stored bytes.
class TableResumer {
 public:
  explicit TableResumer(SimulationReport& report) : report_(report) {}

  void BeforeFrame(const TableState& table) {
    TheProfileStore().savedGame = false;
    deckBefore_ = table.deck.Size();
    potBefore_ = table.pot.total;
  }

  // After the frame: when the bets were collected, the fresh table replaces `screen` and `game`.
  // "" or the failure.
  std::string AfterFrame(std::unique_ptr<Screen>& screen, TheGame*& game) {
    ProfileStore& store = TheProfileStore();
    if (!store.savedGame || game->table.result != GameRunning) return "";
    std::string failure = CheckSaveReadsBack(store);
    if (!failure.empty()) return failure;

    ProfileStore live;
    live.params = store.params;
    live.savedGame = true;
    live.savedTable = game->table;
    ByteWriter out;
    WriteProfileData(out, live);
    ProfileStore fresh;
    ByteReader in(out.Data());
    ReadProfileData(in, fresh);
    if (!fresh.savedGame) return "the table at a collection is refused when it is read back";
    // The folded chips of the round go beside the profile file, as the game keeps them.
    if (!ReadRoundChips(RoundChipsText(game->table), fresh.savedTable)) return "the round's folded chips are refused";
    // So do the rules and the betting round they need.
    if (!ReadTableRules(TableRulesText(store.params, &game->table), fresh.params, &fresh.savedTable))
      return "the rules record is refused";
    store.params = fresh.params;
    store.savedTable = std::move(fresh.savedTable);
    const std::string readsBefore = ComputerReads(game->table);
    std::unique_ptr<Screen> next = MakeTableScreen(store.params.kind);
    TheGame* resumed = next ? static_cast<TheGame*>(next.get()) : nullptr;
    if (!resumed) return "no table for the saved game kind";
    const std::string difference = FirstStoredDifference(resumed->table, game->table);
    if (!difference.empty()) return "the resumed table differs in " + difference;
    if (!SameRoundChips(resumed->table, game->table)) return "the resumed table differs in the round's folded chips";
    if (ComputerReads(resumed->table) != readsBefore) return "the resumed table's computer players differ from the live ones";
    if (!(resumed->table.round == game->table.round)) return "the resumed table differs in the rules' betting round";
    if (!(resumed->Params() == game->Params())) return "the resumed table plays by other parameters";
    ++report_.resumes;
    if (game->table.deck.Size() != deckBefore_)
      ++report_.resumesAfterDeal;
    else if (game->table.pot.total != potBefore_)
      ++report_.resumesAfterCollection;
    else
      ++report_.resumesAfterAction;
    report_.mostSidePots = std::max<int64_t>(report_.mostSidePots, int64_t(resumed->table.pot.sidePots.size()));
    screen = std::move(next);
    game = resumed;
    return "";
  }

 private:
  // Everything the computer players bring to the next decision: the level and style of each seat
  // at the table, what they remember of each other, and the strong players' generator.
  static std::string ComputerReads(const TableState& table) {
    const TableOpponents& opponents = TheTableOpponents();
    std::string reads = TableNotesText(opponents);
    for (const Player& seat : table.players)
      if (opponents.IsStrong(seat.seat)) reads += StrongStyleName(opponents.Record(seat.seat).style) + std::to_string(seat.seat);
    return reads;
  }

  // The save the collection wrote, as the next start of the game would read it.
  static std::string CheckSaveReadsBack(const ProfileStore& store) {
    ByteWriter out;
    WriteProfileData(out, store);
    ProfileStore back;
    ByteReader in(out.Data());
    ReadProfileData(in, back);
    if (!back.savedGame) return "the save of a collection is refused when it is read back";
    const std::string difference = FirstStoredDifference(back.savedTable, store.savedTable);
    return difference.empty() ? "" : "the save of a collection reads back different in " + difference;
  }

  static bool SameRoundChips(const TableState& a, const TableState& b) {
    const auto& x = a.pot.roundChips;
    const auto& y = b.pot.roundChips;
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const auto& p, const auto& q) { return p.seat == q.seat && p.amount == q.amount; });
  }

  SimulationReport& report_;
  size_t deckBefore_ = 0;
  int32_t potBefore_ = 0;
};

SimulationSetup& Setup() {
  static SimulationSetup setup;
  return setup;
}

// The level a seat played at, for the mixed tables' count: 0 none (a scripted human), 1 classic,
// 2 strong.
int LevelOf(int32_t seat, HumanStrategy human) {
  if (seat == HumanSeat) return human == HumanStrategy::Copy ? 1 : human == HumanStrategy::Strong ? 2 : 0;
  return TheTableOpponents().IsStrong(seat) ? 2 : 1;
}

struct GameOutcome {
  int64_t hands = 0;
  int64_t frames = 0;
  int32_t result = GameRunning;
  std::string failure;
  int winnerLevel = 0;     // mixed tables: the level of the seat that took every chip
  int strongSeats = 0;
  int classicSeats = 0;
  int seats = 0;
};

// A mixed game after the human's seat is out: the first seat with chips takes its place, as a
// saved game continued with that seat as the human, and plays as its level does. The level of the
// seat that goes on, or of the winner when only one seat has chips left (`decided`); -1 when none
// has.
int TakeOverHumanSeat(std::unique_ptr<Screen>& screen, TheGame*& game, bool& decided) {
  TableState next = game->table;
  std::erase_if(next.players, [](const Player& seat) { return seat.money <= 0; });
  decided = next.players.size() <= 1;
  if (next.players.empty()) return -1;
  Player& heir = next.players[0];
  const int level = LevelOf(heir.seat, HumanStrategy::Copy);
  if (decided) return level;
  heir.seat = HumanSeat;
  next.result = GameRunning;
  next.phase = 0;
  next.bettingOpen = false;
  next.current = next.closer = next.passes = 0;
  ProfileStore& store = TheProfileStore();
  store.savedTable = next;
  store.savedGame = true;
  screen = MakeTableScreen(store.params.kind);
  game = static_cast<TheGame*>(screen.get());
  store.savedGame = false;
  return level;
}

// The profile's money before game number `game`: the start money and now and then a little more,
// so that some games leave it at exactly 0 while they are played.
void FundProfile(const GameParams& params, int64_t game) {
  Profile profile = TheProfileStore().currentProfile;
  profile.money = StartMoney(params) + int32_t(game % 3) * 500;
  StoreCurrentProfile(profile);
}

int32_t ProfileMoney() { return TheProfileStore().currentProfile.money; }

// The money rules of one frame: while the game runs the table's chips and the profile's money
// keep their sum, and once it has ended the payout matches the outcome.
std::string BrokenMoneyRules(const TableState& table, int64_t total) {
  std::string broken = table.result == GameRunning ? BrokenMoneyRule(table, ProfileMoney(), total)
                                                   : BrokenPayoutRule(table, ProfileMoney(), total);
  if (broken.empty()) broken = BrokenPotRule(table);
  if (broken.empty()) broken = BrokenAllInRule(table);
  return broken;
}

// Leaves a finished game one of three ways, by the game's number: "Menu", "Help" or closing the
// window (the screen is destroyed). None may leave a game to continue.
std::string LeaveFinishedGame(std::unique_ptr<Screen>& screen, int64_t game) {
  if (game % 3 == 2) {
    screen.reset();
  } else {
    static_cast<TheGame&>(*screen).Buttons.Press(game % 3 == 0 ? "Menu" : "Help");
    screen->Update();
  }
  ResetScreenRequests();
  return HasGameToContinue() ? "a finished game can be continued" : "";
}


// The judge of the betting rules for the game being played, shown every action through the
// table's action hook; its first verdict waits here for the frame's checks.
struct JudgedGame {
  BettingJudge judge;
  GameParams params;
  std::string verdict;
};
JudgedGame* Judged = nullptr;

int32_t JudgedAction(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool isHuman, int32_t code,
                     int32_t inHandCount, bool hurried, TableState& table, int32_t index, const GameParams& params) {
  std::string verdict = Judged ? Judged->judge.BeforeAction(table, index, Judged->params) : "";
  const int32_t action = DefaultTableAction()(player, highest, stake, potTotal, isHuman, code, inHandCount, hurried,
                                              table, index, params);
  if (Judged && verdict.empty()) verdict = Judged->judge.AfterAction(table, index, Judged->params);
  if (Judged && Judged->verdict.empty()) Judged->verdict = verdict;
  return action;
}

// With a resumer the game is continued from its stored bytes after every collection.
GameOutcome PlayOneGame(const GameParams& params, uint32_t seed, int64_t number, ManualClock& clock,
                        TableResumer* resumer) {
  SeedRandom(seed);
  TheProfileStore().params = params;
  FundProfile(params, number);
  std::unique_ptr<Screen> screen = MakeTableScreen(params.kind);
  TheGame* game = static_cast<TheGame*>(screen.get());
  JudgedGame judged;
  judged.params = params;
  Judged = &judged;
  const ScopedTableAction judging(JudgedAction);
  std::minstd_rand choice(seed | 1u);
  const int64_t chips = ChipsOnTable(game->table);
  const int64_t total = chips + ProfileMoney();
  GameOutcome outcome;
  const SimulationSetup& setup = Setup();
  HumanStrategy human = setup.human;
  int humanLevel = LevelOf(HumanSeat, human);
  bool takenOver = false;
  for (const Player& seat : game->table.players) {
    const int level = LevelOf(seat.seat, human);
    outcome.strongSeats += level == 2;
    outcome.classicSeats += level == 1;
    ++outcome.seats;
  }
  outcome.failure = BrokenMoneyRule(game->table, ProfileMoney(), total);
  for (; outcome.failure.empty() && outcome.frames < FrameLimit; ++outcome.frames) {
    if (game->table.result != GameRunning) {
      if (setup.opponents != OpponentMix::Mixed || game->table.result != GameLost) break;
      bool decided = false;
      humanLevel = TakeOverHumanSeat(screen, game, decided);
      if (decided || humanLevel < 0) {
        outcome.winnerLevel = std::max(humanLevel, 0);
        takenOver = true;
        break;
      }
      human = humanLevel == 2 ? HumanStrategy::Strong : HumanStrategy::Copy;
      takenOver = true;
    }
    if (human == HumanStrategy::Random)
      PressLikeAUser(*game, choice);
    else if (!PressForStrategy(*game, human) && game->Buttons.IsEnabled("Deal") && game->Buttons.Button("Deal").visible)
      game->Buttons.Press("Deal");
    // A click on the bare table every other frame or so: the computers are hurried and the
    // pending waits end; the other frames wait as the table's timers say.
    if (choice() % 2) {
      game->hurry = true;
      game->SkipAnimations();
    }
    clock.Advance(FrameSeconds);
    const int32_t phaseBefore = game->table.phase;
    if (resumer) resumer->BeforeFrame(game->table);
    game->Update();
    if (phaseBefore == 1 && game->table.phase == 2) ++outcome.hands;
    outcome.failure = BrokenRule(game->table, chips);
    if (outcome.failure.empty()) outcome.failure = judged.verdict;
    // Once a seat has taken over the human's place the profile's money no longer follows the table.
    if (outcome.failure.empty() && !takenOver) outcome.failure = BrokenMoneyRules(game->table, total);
    if (outcome.failure.empty() && resumer) outcome.failure = resumer->AfterFrame(screen, game);
    if (!outcome.failure.empty()) break;
  }
  Judged = nullptr;
  outcome.result = game->table.result;
  if (outcome.result == GameWon) outcome.winnerLevel = humanLevel;
  // The human lost; a seat in his place played on.
  if (takenOver && game->table.result != GameRunning) outcome.result = GameLost;
  if (outcome.failure.empty() && outcome.result != GameRunning) outcome.failure = LeaveFinishedGame(screen, number);
  if (outcome.failure.empty() && outcome.result == GameRunning) outcome.failure = "the game did not end";
  // A game given up on (a broken rule, or stuck) must not be continued by the next one.
  if (outcome.result == GameRunning) TheProfileStore().savedGame = false;
  return outcome;
}

std::string& HistoryFolder() {
  static std::string folder;
  return folder;
}

// The hand history for one run, as SetSimulationHistoryFolder asked; the settings of the game's
// own history come back afterwards.
class SimulationHistory {
 public:
  SimulationHistory()
      : wasEnabled_(TheHandHistory().Enabled()),
        folder_(TheHandHistory().FolderSetting()),
        recordWasEnabled_(GamesRecordEnabled()),
        recordFolder_(GamesRecordFolder()) {
    TheHandHistory().SetEnabled(!HistoryFolder().empty());
    TheHandHistory().SetFolder(HistoryFolder());
    // The record of the games goes with their hands: "Hero.games" in the same folder.
    SetGamesRecordEnabled(!HistoryFolder().empty());
    SetGamesRecordFolder(HistoryFolder());
    if (!HistoryFolder().empty()) TheProfileStore().currentProfile.name = "Hero";
  }
  ~SimulationHistory() {
    TheHandHistory().SetEnabled(wasEnabled_);
    TheHandHistory().SetFolder(folder_);
    SetGamesRecordEnabled(recordWasEnabled_);
    SetGamesRecordFolder(recordFolder_);
  }
  SimulationHistory(const SimulationHistory&) = delete;
  SimulationHistory& operator=(const SimulationHistory&) = delete;

 private:
  bool wasEnabled_;
  std::string folder_;
  bool recordWasEnabled_;
  std::string recordFolder_;
};

}  // namespace

void SetSimulationHistoryFolder(const std::string& folder) { HistoryFolder() = folder; }

void SetSimulationSetup(const SimulationSetup& setup) { Setup() = setup; }

const SimulationSetup& CurrentSimulationSetup() { return Setup(); }

GameParams SimulatedParams(int64_t game, uint32_t seed) {
  std::minstd_rand draw(uint32_t(game) * 2654435761u + seed + 1u);
  GameParams params;
  const SimulationSetup& setup = Setup();
  params.kind = setup.kind >= 0 ? GameKind(setup.kind) : GameKind(game % 3);
  params.betType = setup.betType >= 0 ? setup.betType : int32_t(game / 3 % (setup.betType == -2 ? 3 : 2));
  params.rules = setup.rules;
  params.playersIndex = setup.players >= 2 ? setup.players - 2 : int32_t(game / 6 % 7);
  params.startMoneyIndex = int32_t(draw() % 2);
  params.betSizeIndex = int32_t(draw() % 5);
  params.maxRaises = 5 + int32_t(draw() % 6);
  return params;
}

namespace {

SimulationReport Simulate(int64_t games, uint32_t seed, bool resume) {
  ManualClock clock;
  ScopedClock clockScope(clock);
  ResetProfileStore();
  CreateProfile("Simulator");
  SimulationHistory history;
  SimulationReport report;
  TableResumer resumer(report);
  SetOpponentMixForNewGames(Setup().opponents);
  const auto started = std::chrono::steady_clock::now();
  for (int64_t g = 0; g < games; ++g) {
    const GameParams params = SimulatedParams(g, seed);
    GameOutcome outcome = PlayOneGame(params, seed + uint32_t(g) * 7919u, g, clock, resume ? &resumer : nullptr);
    ++report.games;
    report.hands += outcome.hands;
    report.frames += outcome.frames;
    report.humanWins += outcome.result == GameWon;
    report.humanLosses += outcome.result == GameLost;
    report.strongWins += outcome.winnerLevel == 2;
    report.classicWins += outcome.winnerLevel == 1;
    report.strongSeats += outcome.strongSeats;
    report.classicSeats += outcome.classicSeats;
    report.seatsPlayed += outcome.seats;
    report.fairShareSum += 1.0 / double(std::max(PlayerCount(params), 1));
    if (!outcome.failure.empty()) {
      char line[256];
      std::snprintf(line, sizeof line, "game %lld (kind %d, bet type %d, %d players): %s", (long long)g,
                    int(params.kind), int(params.betType), int(PlayerCount(params)), outcome.failure.c_str());
      report.failures.push_back(line);
    }
  }
  SetOpponentMixForNewGames(std::nullopt);
  ResetScreenRequests();
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return report;
}

}  // namespace

SimulationReport SimulateGames(int64_t games, uint32_t seed) { return Simulate(games, seed, false); }

SimulationReport SimulateResumedGames(int64_t games, uint32_t seed) { return Simulate(games, seed, true); }

namespace {

constexpr double PaceFrameSeconds = 1.0 / 60;
constexpr int64_t PaceFrameLimit = 60 * 60 * 10;  // frames one hand may take: ten minutes

bool CardsAtRest(const std::vector<Card>& cards) {
  return std::none_of(cards.begin(), cards.end(), [](const Card& c) { return c.Animating(); });
}

// Nothing left for the eye to follow: every card still, no seat thinking, the reveals done and the
// payout counted (the pot panel counts down with the winners' figures).
bool TableAtRest(TheGame& game) {
  TableState& table = game.table;
  if (!CardsAtRest(table.board.cards) || !CardsAtRest(table.deck.cards)) return false;
  for (Player& seat : table.players) {
    if (seat.thinking || !CardsAtRest(seat.cards) || !CardsAtRest(seat.discards)) return false;
    if (!seat.showdownTimer.Expired()) return false;
    if (seat.winner && PayoutProgress(seat) < 1) return false;
  }
  return true;
}

// Hands of one variant; the sums of their figures.
PaceFigures PaceOfKind(GameKind kind, int hands, uint32_t seed, ManualClock& clock) {
  GameParams params;
  params.kind = kind;
  params.betType = 0;
  params.playersIndex = 6;
  params.startMoneyIndex = 1;
  SeedRandom(seed);
  TheProfileStore().params = params;
  FundProfile(params, 0);
  std::unique_ptr<Screen> screen = MakeTableScreen(kind);
  TheGame& game = static_cast<TheGame&>(*screen);
  PaceFigures sums;
  int64_t decisions = 0;
  double dealtAt = -1;
  bool decided = false;
  for (int64_t frame = 0; frame < PaceFrameLimit * hands && game.table.result == GameRunning; ++frame) {
    ButtonPanel& buttons = game.Buttons;
    if (buttons.IsEnabled("Deal") && buttons.Button("Deal").visible && TableAtRest(game)) {
      if (dealtAt >= 0) {
        sums.handSeconds += clock.Seconds() - dealtAt;
        ++sums.hands;
      }
      if (sums.hands >= hands) break;
      buttons.Press("Deal");
      dealtAt = clock.Seconds();
      decided = false;
    } else if (buttons.IsEnabled("Call")) {
      if (!decided && dealtAt >= 0) {
        sums.decisionSeconds += clock.Seconds() - dealtAt;
        ++decisions;
      }
      decided = true;
      buttons.Press("Call");
    }
    clock.Advance(PaceFrameSeconds);
    game.Update();
    // As a drawn frame would: the winners' figures start counting when they first show.
    const SeatMoment moment{ShowdownRevealed(game.table.players), false};
    for (Player& seat : game.table.players) LayoutSeat(seat, kind, moment);
  }
  // The decision figure is averaged over its own hands.
  if (decisions > 0) sums.decisionSeconds = sums.decisionSeconds / double(decisions) * double(sums.hands);
  TheProfileStore().savedGame = false;
  return sums;
}

void Average(PaceFigures& figures) {
  if (figures.hands == 0) return;
  figures.handSeconds /= double(figures.hands);
  figures.decisionSeconds /= double(figures.hands);
}

}  // namespace

PaceReport MeasurePace(int handsPerKind, uint32_t seed) {
  ManualClock clock;
  ScopedClock clockScope(clock);
  ResetProfileStore();
  CreateProfile("Pace");
  const bool historyWasOn = TheHandHistory().Enabled();
  TheHandHistory().SetEnabled(false);
  PaceReport report;
  for (int kind = 0; kind < 3; ++kind) {
    PaceFigures sums = PaceOfKind(GameKind(kind), handsPerKind, seed + uint32_t(kind) * 7919u, clock);
    report.overall.handSeconds += sums.handSeconds;
    report.overall.decisionSeconds += sums.decisionSeconds;
    report.overall.hands += sums.hands;
    report.byKind[kind] = sums;
    Average(report.byKind[kind]);
  }
  Average(report.overall);
  TheHandHistory().SetEnabled(historyWasOn);
  ResetScreenRequests();
  return report;
}
