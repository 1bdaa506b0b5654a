#pragma once
// The replay table: a past hand of the player's (handhistory/ReplayChoice.h) played again on the
// table, step by step.
#include <memory>

#include "ui/Screen.h"

std::unique_ptr<Screen> MakeReplayScreen();
