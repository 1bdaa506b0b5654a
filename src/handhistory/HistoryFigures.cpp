/*
 * Folds hands that have been read back into running totals and one entry per tournament number.
 * Both entry points pass each hand to AddHand with the same figures and index map, so a game
 * spread over several day files stays one entry. Hands must come oldest first, since the first one
 * accepted creates its game's entry.
 */
#include "handhistory/HistoryFigures.h"

#include <algorithm>
#include <map>

#include "base/Files.h"
#include "handhistory/HandHistoryFiles.h"

namespace {

void AddHand(const ReadHand& hand, HistoryFigures& figures, std::map<int64_t, size_t>& gameOf) {
  // A hand that does not read back as it should (an edited or damaged file) says nothing sure.
  if (!hand.problems.empty() || hand.heroIndex < 0 || hand.heroIndex >= int(hand.seats.size())) return;
  const ReadSeat& hero = hand.seats[size_t(hand.heroIndex)];
  ++figures.hands;
  int64_t collected = 0;
  bool shown = false;
  for (const HandStep& step : hand.steps) {
    if (step.kind == StepKind::Collect && step.seat == hand.heroIndex) collected += step.chips;
    if (step.kind == StepKind::Show) shown = true;
  }
  if (collected > 0) ++(shown ? figures.wonAtShowdown : figures.wonWithoutShowdown);
  figures.biggestPotWon = std::max(figures.biggestPotWon, collected);
  // From 1000 to 700 chips net is -300: mostLost can rise to 300, while mostWon never falls below
  // its starting 0.
  const int64_t net = hero.endChips - hero.startChips;
  figures.mostWon = std::max(figures.mostWon, net);
  figures.mostLost = std::max(figures.mostLost, -net);

  // The map holds positions in figures.games, not pointers, because push_back may move the
  // entries. A new tournament gets the size before the push: with two games stored that is 2, the
  // slot filled below.
  auto [at, added] = gameOf.try_emplace(hand.tournament, figures.games.size());
  if (added) {
    HistoryGame game;
    game.tournament = hand.tournament;
    game.startedAt = hand.startedAt;
    game.kind = hand.kind;
    game.betType = hand.betType;
    game.seats = hand.maxSeats;
    figures.games.push_back(game);
  }
  HistoryGame& game = figures.games[at->second];
  ++game.hands;
  game.biggestPot = std::max(game.biggestPot, hand.totalPot);
  // A hand in which the hero does not finish leaves place as it was.
  for (const ReadFinish& finish : hand.finishes)
    if (finish.name == hero.name) game.place = finish.place;
}

}  // namespace

HistoryFigures HistoryFiguresOf(const std::vector<ReadHand>& hands) {
  HistoryFigures figures;
  std::map<int64_t, size_t> gameOf;
  for (const ReadHand& hand : hands) AddHand(hand, figures, gameOf);
  return figures;
}

HistoryFigures HistoryFiguresInFolder(const std::string& folder, const std::string& profileName) {
  HistoryFigures figures;
  std::map<int64_t, size_t> gameOf;
  const std::vector<HandHistoryDayFile> files = ProfileDayFiles(folder, profileName);
  // Newest day first: read from the oldest, so that the games come in the order they were played;
  // one day's hands at a time.
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(file->path, bytes)) continue;
    for (const ReadHand& hand : ReadHandHistory(std::string(bytes.begin(), bytes.end())))
      AddHand(hand, figures, gameOf);
  }
  return figures;
}
