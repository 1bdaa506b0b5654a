#pragma once
// Makes the top-level screens the main loop switches between. Tests replace the makers to watch
// the switching; a maker may return null, which leaves no current screen.
#include <memory>

#include "tablemodel/GameParams.h"
#include "ui/Screen.h"

struct ScreenFactory {
  std::unique_ptr<Screen> (*mainMenu)();
  std::unique_ptr<Screen> (*help)();
  // The table screen of a kind; null for a kind outside 0 to 2.
  std::unique_ptr<Screen> (*table)(GameKind kind);
  // The replay table of the chosen past hand (handhistory/ReplayChoice.h).
  std::unique_ptr<Screen> (*replay)();
};

ScreenFactory& Screens();
// The makers of the real game.
ScreenFactory DefaultScreenFactory();
