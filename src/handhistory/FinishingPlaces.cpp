/*
 * Ranks seats that bust together by counting the bigger stacks.
 */
#include "handhistory/FinishingPlaces.h"

#include <algorithm>

std::vector<int> BustPlaces(int stillIn, const std::vector<int64_t>& startStacks) {
  std::vector<int> places;
  places.reserve(startStacks.size());
  for (const int64_t stack : startStacks) {
    const auto bigger = std::count_if(startStacks.begin(), startStacks.end(), [&](int64_t other) { return other > stack; });
    // With stillIn 1 and stacks 500, 300, 500 the places are 2, 4, 2.
    places.push_back(stillIn + 1 + int(bigger));
  }
  return places;
}
