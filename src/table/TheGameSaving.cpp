#include "table/TableProfile.h"
#include "table/TheGame.h"

std::vector<int64_t> TheGame::StepSignature() const {
  const TableState& t = table;
  std::vector<int64_t> signature{t.phase, t.bettingOpen, t.current, t.closer, t.passes, t.raises, t.handsAtStake,
                                 t.stake, t.result, int64_t(t.deck.Size()), t.pot.total,
                                 int64_t(t.pot.sidePots.size()), int64_t(t.board.cards.size()),
                                 int64_t(t.players.size())};
  for (const Player& seat : t.players) {
    signature.insert(signature.end(), {seat.seat, seat.money, seat.bet, seat.action, seat.folded, seat.mucked,
                                       seat.cardsShown, seat.winner, int64_t(seat.cards.size())});
  }
  return signature;
}

void TheGame::SnapshotButtons() {
  table.buttonsSnapshot = Buttons;
  // The saved table keeps the table's classic buttons; these are the game's own additions.
  for (const char* added : {"Odds", "Notes", "PlayAgain", "FoldYes", "FoldNo", "RaiseMin", "RaiseHalfPot",
                            "RaiseThreeQuartersPot", "RaisePot"})
    table.buttonsSnapshot.buttons.erase(added);
}

void TheGame::SaveTable() {
  SnapshotButtons();
  SaveTableInProgress(table);
  savedSignature = StepSignature();
}

void TheGame::SaveIfDue() {
  // The frame that ends the game has written its outcome, and a game to continue no more, already.
  // The game-over phase collects (nothing) every frame; its save is skipped by the store while
  // the file holds the same bytes.
  if (unpaid || (table.result != GameRunning && !saveDue)) {
    saveDue = false;
    return;
  }
  if (saveDue || StepSignature() != savedSignature) SaveTable();
  saveDue = false;
}

void TheGame::SaveBeforeExit() {
  if (unpaid || table.result != GameRunning) return;
  SaveTable();
}
