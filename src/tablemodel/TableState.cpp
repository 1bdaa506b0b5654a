#include "tablemodel/TableState.h"

TableState::TableState() {
  board.seat = BoardSeat;
  board.maxCards = 5;
}
