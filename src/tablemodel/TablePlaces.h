#pragma once
// Where the seats sit at the table. The player always sits at the bottom (seat 2); the computer
// seats 3 to 9 take the places that a table of their number of players has, so a table looks the
// same however many seats it has lost during the game. The hand histories number the places a
// table has from 1 (the player) in seat order.
//
// The places leave room for what a seat shows below its window at eight seats (its cards, then a
// line for the hand or the action word and one for the bet): the player sits a little lower than
// the board's cards need, so that his bet has room on the felt in front of him, and the two side
// places nearest him stand far enough out for the pot's chips to lie between them and his window;
// the places across from him stand far enough apart for their bets to clear each other's cards, and
// the middle one low enough for a winner's crown above its window.
#include <cstdint>
#include <initializer_list>

struct TablePlace {
  int32_t seat;
  float x;
  float y;
  unsigned playerCounts;  // bit n set: the place is taken at a table of n players
};

constexpr float HumanPlaceX = 0.0f;
constexpr float HumanPlaceY = -185.0f;

constexpr unsigned PlayerCounts(std::initializer_list<int> counts) {
  unsigned bits = 0;
  for (int n : counts) bits |= 1u << n;
  return bits;
}

constexpr TablePlace ComputerPlaces[] = {
    {3, 362.0f, -35.0f, PlayerCounts({5, 7, 8})},         {4, 380.0f, 165.0f, PlayerCounts({4, 6, 7, 8})},
    {5, 200.0f, 220.0f, PlayerCounts({3, 5, 6, 7, 8})},   {6, 0.0f, 248.0f, PlayerCounts({2, 4, 6, 8})},
    {7, -200.0f, 220.0f, PlayerCounts({3, 5, 6, 7, 8})},  {8, -380.0f, 165.0f, PlayerCounts({4, 6, 7, 8})},
    {9, -362.0f, -35.0f, PlayerCounts({5, 7, 8})},
};

// The table seat has a place at a table of `players` players (the player's seat always has).
bool PlaceTaken(int32_t tableSeat, int players);
// The hand histories' number of a table seat at a table of `players`: 1 for the player, then the
// other places in seat order.
int32_t PlaceNumber(int32_t tableSeat, int players);
// The table seat of a hand histories' number; 0 when a table of `players` has no such place.
int32_t SeatOfPlaceNumber(int32_t number, int players);
