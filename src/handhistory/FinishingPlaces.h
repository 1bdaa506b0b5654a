#pragma once
// The tournament places of the seats that lost their last chip in the same hand. They come below
// the `stillIn` seats that kept chips; among them the bigger stack at the start of the hand takes
// the better place, and equal stacks share the better of the places they span, as card rooms give
// them (two seats busting together behind one survivor with equal stacks are both 2nd).
#include <cstdint>
#include <vector>

// One place per entry of `startStacks` (each bust seat's chips at the start of the hand), in the
// same order; places count from 1.
std::vector<int> BustPlaces(int stillIn, const std::vector<int64_t>& startStacks);
