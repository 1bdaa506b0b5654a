#pragma once
// Hands of the hand-history layout written by hand, for the tests of the reader and the replay.

// Hold'em no limit at a table of three: the player (seat 1) raises, is raised all-in on the flop
// and calls; the raiser's uncalled chips go back; both show and the raiser wins the pot. The
// button folds unseen.
inline constexpr const char* HoldemHand =
    "PokerStars Hand #1797852207010: Tournament #1797852207003, 10000+0 Hold'em No Limit - Level I (50/100) - "
    "2026/12/21 6:23:27 ET\n"
    "Table '1797852207003 1' 3-max Seat #3 is the button\n"
    "Seat 1: Hero (9000 in chips)\n"
    "Seat 2: Anna Berg (10000 in chips)\n"
    "Seat 3: Carl Dahl (11000 in chips)\n"
    "Hero: posts small blind 50\n"
    "Anna Berg: posts big blind 100\n"
    "*** HOLE CARDS ***\n"
    "Dealt to Hero [Ah Kd]\n"
    "Carl Dahl: folds\n"
    "Hero: raises 200 to 300\n"
    "Anna Berg: calls 200\n"
    "*** FLOP *** [Kc 7d 2s]\n"
    "Hero: bets 400\n"
    "Anna Berg: raises 9300 to 9700 and is all-in\n"
    "Hero: calls 8300 and is all-in\n"
    "Uncalled bet (1000) returned to Anna Berg\n"
    "*** TURN *** [Kc 7d 2s] [9h]\n"
    "*** RIVER *** [Kc 7d 2s 9h] [3c]\n"
    "*** SHOW DOWN ***\n"
    "Anna Berg: shows [7c 7s] (three of a kind, Sevens)\n"
    "Hero: shows [Ah Kd] (a pair of Kings)\n"
    "Anna Berg collected 18000 from pot\n"
    "Hero finished the tournament in 3rd place\n"
    "*** SUMMARY ***\n"
    "Total pot 18000 | Rake 0\n"
    "Board [Kc 7d 2s 9h 3c]\n"
    "Seat 1: Hero (small blind) showed [Ah Kd] and lost with a pair of Kings\n"
    "Seat 2: Anna Berg (big blind) showed [7c 7s] and won (18000) with three of a kind, Sevens\n"
    "Seat 3: Carl Dahl (button) folded before Flop (didn't bet)\n";
