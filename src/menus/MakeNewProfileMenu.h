#pragma once
// The dialog that asks for the name of a new profile. The main menu shows it, routes the input to
// it and closes it when Update reports it finished.
//
// Typing (character messages, one byte of the game's code page each): printable bytes are
// appended while the name is shorter than MaxNameLength, except a space as the first character
// and the bytes that cannot stand in a file name (/ \ : * ? " < > |); byte 8 removes the last
// character. So a name never starts with a space and has at most 13 characters. A typed character
// that is refused, and one that the code page cannot hold at all (CharNotInCodePage), is named by
// a short line under the dialog until the next edit; the field shows how many characters are
// left.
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
  // Why the dialog refused a name or a character, shown under it until the name is edited.
  enum class Notice { None, NameTaken, NameFull, LeadingSpace, FileNameSign, NotInCodePage };
  Notice Shown() const { return notice; }
  // Whether the dialog shows that the typed name is taken.
  bool NameTakenShown() const { return notice == Notice::NameTaken; }
  // How many more characters the name can take.
  size_t RoomLeft() const { return MaxNameLength - enteredName.size(); }

  // Whether the byte may be appended to `name` under the rule above.
  static bool Accepts(const std::string& name, unsigned char c);
  // Why typing the character `code` (a byte, or CharNotInCodePage + a code point) after `name` is
  // refused; Notice::None when it is accepted or is no character at all (a control byte).
  static Notice RefusalOf(const std::string& name, MessageParam code);

 private:
  void TypeCharacter(MessageParam code);
  void DrawNotice();
  void DrawRoomLeft();

  std::string enteredName;
  Notice notice = Notice::None;
  Timer caretTimer;
};
