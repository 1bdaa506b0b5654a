#pragma once
// The small modal question of the profile panel: really delete the named profile? The owner
// draws it, routes the input to it while it is shown and reads the answer from Update; the dialog
// itself changes nothing.
#include <string>

#include "ui/Screen.h"

class DeleteProfileDialog : public Screen {
 public:
  // `name` is the profile's name in the game's code page, shown in the question.
  explicit DeleteProfileDialog(const std::string& name);

  void Draw() override;
  // 1 when "YES" was pressed since the last call, 2 when "NO" was, otherwise 0.
  int Update() override;
  // Mouse moves hover and left clicks press; Return presses "YES", Escape "NO"; everything else is
  // ignored. Returns 0.
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  // The question as drawn: the text of "DeleteProfile" with its first "%NAME%" replaced by the
  // name, or, when the text has no placeholder, the text followed by a space and the name.
  std::string Question() const;
  const std::string& Name() const { return name; }

 private:
  std::string name;
};
