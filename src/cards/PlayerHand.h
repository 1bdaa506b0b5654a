#pragma once
// A player's hand from his own cards and the board cards he sees. In Omaha by the house rule one
// pair of own cards joins the whole board and the best five of those decide, so at most two own
// cards play; by the card-room rule a hand is exactly two own cards and exactly three board cards
// (with fewer than three board cards, a pair and the board). In the other games all cards count
// and the best five decide.
// These are the forms behind the Player-based calls of the table (showdown, seat display).
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/HandMask.h"
#include "cards/HandValue.h"
#include "cards/OmahaHandRule.h"

// The two own cards that give the best value with every board card. Of the first four own cards
// the pairs are tried in the order (0,1), (0,2), (0,3), (1,2), (1,3), (2,3), and only a strictly
// better pair replaces an earlier one. With two or three own cards only the pairs among them are
// tried; with fewer than two the result is empty.
// By the card-room rule a pair's value is that of its best five with three board cards.
std::vector<Card> BestOmahaPair(const std::vector<Card>& own, const std::vector<Card>& board,
                                OmahaHandRule rule = OmahaHandRule::House);

// The cards that count: in Omaha the best pair and the board (by the card-room rule, once three
// board cards are out, the five of the best pair and three board cards), otherwise own cards and
// board.
HandMask PlayerHandMask(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha,
                        OmahaHandRule rule = OmahaHandRule::House);

HandValue HandValueOf(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha,
                      OmahaHandRule rule = OmahaHandRule::House);
std::string DescribeHandOf(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha,
                           OmahaHandRule rule = OmahaHandRule::House);
