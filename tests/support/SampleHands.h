#pragma once
// Hand-history text for tests that need a profile's hands on disk without playing them.
#include <cstdint>
#include <string>

// One short heads-up hand of limit Hold'em as the game writes it, on 2026/12/20 at `time` (US
// Eastern, "h:mm:ss"): `hero` (UTF-8) is dealt 8h 9h and loses 120 chips to Bob at the showdown.
// It ends with the blank lines that part two hands, so texts of several hands can be joined.
std::string SampleHandText(const std::string& hero, int64_t number, const char* time);
