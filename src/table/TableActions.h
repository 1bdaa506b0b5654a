#pragma once
// How the table has a seat act: one call that decides for a computer seat (or takes the human's
// chosen code), moves the chips between the seat's money and bet, plays the action's sound and
// returns the final action code. The game uses the computer players' own decision; tests and the
// simulator can put a scripted one in its place.
#include <cstdint>

#include "tablemodel/GameParams.h"
#include "tablemodel/Player.h"
#include "tablemodel/TableState.h"

using TableAction = int32_t (*)(Player& player, int32_t highest, int32_t stake, int32_t potTotal, bool isHuman,
                                int32_t code, int32_t inHandCount, bool hurried, TableState& table, int32_t index,
                                const GameParams& params);

// The action the table calls now.
TableAction CurrentTableAction();
// Replaces it; nullptr brings back the game's own.
void SetTableAction(TableAction action);
// The game's own action, whatever is installed.
TableAction DefaultTableAction();

// Installs an action for the lifetime of the object.
class ScopedTableAction {
 public:
  explicit ScopedTableAction(TableAction action) : previous_(CurrentTableAction()) { SetTableAction(action); }
  ~ScopedTableAction() { SetTableAction(previous_); }
  ScopedTableAction(const ScopedTableAction&) = delete;
  ScopedTableAction& operator=(const ScopedTableAction&) = delete;

 private:
  TableAction previous_;
};
