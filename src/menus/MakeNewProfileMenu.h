#pragma once
// The dialog that asks for the name of a new profile. The main menu shows it, routes the input to
// it and closes it when Update reports it finished.
//
// Typing (character messages, one byte of the game's code page each): printable bytes are
// appended while the name is shorter than MaxNameLength, except a space as the first character
// and the bytes that cannot stand in a file name (/ \ : * ? " < > |); byte 8 removes the last
// character. So a name never starts with a space and has at most 13 characters.
#include <cstddef>
#include <string>

#include "base/Timer.h"
#include "ui/Screen.h"

class MakeNewProfileMenu : public Screen {
 public:
  static constexpr size_t MaxNameLength = 13;

  // With no profile in the store yet, "NO" is disabled: the first profile cannot be refused.
  MakeNewProfileMenu();

  void Draw() override;
  // "YES": creates the profile from the name as it stands (also when empty); 0 and the name
  // cleared when the store accepted it, 1 with the name kept when it refused (a duplicate), so the
  // player can change it; the dialog then says why ("PROFILENAMETAKEN") until the name is edited.
  // "NO": clears the name, 0. Otherwise 1.
  int Update() override;
  // Mouse moves hover, left clicks press, character messages edit the name; Return presses "YES",
  // Escape "NO". Returns 0.
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  const std::string& EnteredName() const { return enteredName; }
  // Whether the dialog shows that the typed name is taken.
  bool NameTakenShown() const { return nameTaken; }

  // Whether the byte may be appended to `name` under the rule above.
  static bool Accepts(const std::string& name, unsigned char c);

 private:
  void TypeCharacter(MessageParam code);
  void DrawNameTaken();

  std::string enteredName;
  bool nameTaken = false;
  Timer caretTimer;
};
