#include "support/SampleHands.h"

std::string SampleHandText(const std::string& hero, int64_t number, const char* time) {
  std::string text =
      "PokerStars Hand #NUMBER: Tournament #1797843396004, 1000+0 Hold'em Limit - Level III (40/80) - "
      "2026/12/20 TIME ET\n"
      "Table '1797843396004 1' 2-max Seat #2 is the button\n"
      "Seat 1: HERO (600 in chips)\n"
      "Seat 2: Bob (1400 in chips)\n"
      "HERO: posts big blind 40\n"
      "*** HOLE CARDS ***\n"
      "Dealt to HERO [8h 9h]\n"
      "Bob: calls 40\n"
      "HERO: raises 40 to 80\n"
      "Bob: calls 40\n"
      "*** FLOP *** [4d 2c 2h]\n"
      "HERO: checks\n"
      "Bob: checks\n"
      "*** TURN *** [4d 2c 2h] [7h]\n"
      "HERO: checks\n"
      "Bob: checks\n"
      "*** RIVER *** [4d 2c 2h 7h] [3c]\n"
      "HERO: bets 40\n"
      "Bob: calls 40\n"
      "*** SHOW DOWN ***\n"
      "HERO: shows [8h 9h] (a pair of Deuces)\n"
      "Bob: shows [Qs 5s] (a pair of Deuces - Queen kicker)\n"
      "Bob collected 240 from pot\n"
      "*** SUMMARY ***\n"
      "Total pot 240 | Rake 0\n"
      "Board [4d 2c 2h 7h 3c]\n"
      "Seat 1: HERO (big blind) showed [8h 9h] and lost with a pair of Deuces\n"
      "Seat 2: Bob (button) showed [Qs 5s] and won (240) with a pair of Deuces\n\n\n";
  auto replace = [&](const std::string& mark, const std::string& with) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
      text.replace(at, mark.size(), with);
  };
  replace("NUMBER", std::to_string(number));
  replace("TIME", time);
  replace("HERO", hero);
  return text;
}
