#include "tablemodel/TablePlaces.h"

#include "tablemodel/Player.h"

bool PlaceTaken(int32_t tableSeat, int players) {
  if (tableSeat == HumanSeat) return true;
  if (tableSeat < 3 || tableSeat > 9 || players < 0 || players > 31) return false;
  return (ComputerPlaces[tableSeat - 3].playerCounts >> players) & 1u;
}

int32_t PlaceNumber(int32_t tableSeat, int players) {
  int32_t number = 1;
  for (int32_t seat = HumanSeat; seat < tableSeat; ++seat) number += PlaceTaken(seat, players);
  return number;
}

int32_t SeatOfPlaceNumber(int32_t number, int players) {
  for (int32_t seat = HumanSeat; seat <= 9; ++seat)
    if (PlaceTaken(seat, players) && PlaceNumber(seat, players) == number) return seat;
  return 0;
}
