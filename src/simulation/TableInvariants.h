#pragma once
// Rules about money that hold in every frame of a game, for the simulator and for tests. Each
// check returns the first broken rule as one line of text, or "" when all hold.
#include <cstdint>
#include <string>

#include "tablemodel/TableState.h"

// Every chip of the table: the seats' stacks and bets and what lies in the pots unawarded.
int64_t ChipsOnTable(const TableState& table);

// From the charge of the start money until the game ends, the table's chips and the profile's
// money add up to `total`, and the money is never negative.
std::string BrokenMoneyRule(const TableState& table, int32_t profileMoney, int64_t total);
// Once the game has ended: a won game has paid every chip of the table to the profile (its money
// is `total`), a lost one nothing (the money is `total` less the chips the computers keep).
std::string BrokenPayoutRule(const TableState& table, int32_t profileMoney, int64_t total);
// Once the round's bets are collected, every side pot that holds chips has a contributor still in
// the hand (a seat at the table that has not folded), so someone who paid into it can win it.
std::string BrokenPotRule(const TableState& table);
// While chips are in play (in a bet or a pot, so until the pots are awarded), a seat that is
// all-in has no chip left in its stack.
std::string BrokenAllInRule(const TableState& table);
