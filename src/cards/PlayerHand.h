#pragma once
// A player's hand from his own cards and the board cards he sees. In Omaha one pair of own cards
// joins the whole board and the best five of those decide, so at most two own cards play; in the
// other games all cards count and the best five decide.
// These are the forms behind the Player-based calls of the table (showdown, seat display).
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/HandMask.h"
#include "cards/HandValue.h"

// The two own cards that give the best value with every board card. Of the first four own cards
// the pairs are tried in the order (0,1), (0,2), (0,3), (1,2), (1,3), (2,3), and only a strictly
// better pair replaces an earlier one. With two or three own cards only the pairs among them are
// tried; with fewer than two the result is empty.
std::vector<Card> BestOmahaPair(const std::vector<Card>& own, const std::vector<Card>& board);

// The cards that count: in Omaha the best pair and the board, otherwise own cards and board.
HandMask PlayerHandMask(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha);

HandValue HandValueOf(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha);
std::string DescribeHandOf(const std::vector<Card>& own, const std::vector<Card>& board, bool omaha);
