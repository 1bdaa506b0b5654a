#pragma once
// Which of his own cards an Omaha player may use, with the board, to make his five.
enum class OmahaHandRule {
  House,       // the table's rule: one pair of own cards with the whole board, the best five of those seven
  ExactlyTwo,  // the card rooms' rule: exactly two own cards and exactly three board cards
};
