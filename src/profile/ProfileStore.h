#pragma once
// The process-wide store of profiles: the list of profiles, the current one, its game parameters
// and its game in progress.
#include "table/GameParams.h"

struct ProfileStore {
  GameParams params;
  bool firstRun = false;     // the list was empty at start-up: the menu opens with a new profile
  int profileCount = 0;
};

ProfileStore& TheProfileStore();

// Loads the profile list and the current profile from "Data/Profiles".
void LoadProfile();
