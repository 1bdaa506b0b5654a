#pragma once
// Hand-history text for tests that need a profile's hands on disk without playing them.
#include <cstdint>
#include <string>

// The Hold'em hand of support/HandFixtures.h (HoldemHand) as hand `number` of the player `hero`
// (UTF-8), started at `time` (US Eastern, "h:mm:ss"): he is dealt Ah Kd and loses his 9000 chips.
// It ends with the blank lines that part two hands, so texts of several hands can be joined.
std::string SampleHandText(const std::string& hero, int64_t number, const char* time);
