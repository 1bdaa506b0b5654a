#pragma once
// Every hand of a folder of hand-history files, read with the game's reader, the files in the
// order of their names.
#include <string>
#include <vector>

#include "handhistory/HandHistoryReader.h"

std::vector<ReadHand> ReadHistoryFolder(const std::string& folder);
