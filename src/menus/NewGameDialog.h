#pragma once
// The question the new game panel asks before a new game replaces the one in progress: the game
// and the chips the player has at its table would be given up. The panel draws it, routes the
// input to it while it is shown and reads the answer from Update; the dialog changes nothing.
#include <cstdint>
#include <string>

#include "ui/Screen.h"

class NewGameDialog : public Screen {
 public:
  // `chips`: what the player has at the table of the game in progress (stack and bet).
  explicit NewGameDialog(int32_t chips);

  void Draw() override;
  // 1 when "YES" was pressed since the last call, 2 when "NO" was, otherwise 0.
  int Update() override;
  // Mouse moves hover and left clicks press; Return presses "YES", Escape "NO". Returns 0.
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  // The question as drawn: the text of "NewGameInProgress" with "%MONEY%" replaced by "$<chips>"
  // (or the amount after the text when it has no placeholder).
  std::string Question() const;

 private:
  int32_t chips;
};

// The chips the human has at the saved table of the store's game in progress: his stack and his
// bet; 0 without a seat of his.
int32_t ChipsAtSavedTable();
