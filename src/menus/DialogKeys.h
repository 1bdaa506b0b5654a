#pragma once
// The keys of a dialog with two answers: Return presses the confirming button, Escape the other
// one. A disabled button stays unpressed, as it does for a click.
#include <string>

#include "platform/Messages.h"
#include "ui/ButtonPanel.h"

inline void PressDialogKey(ButtonPanel& buttons, uint32_t message, MessageParam key, const std::string& confirm,
                           const std::string& cancel) {
  if (message != Msg::KeyDown) return;
  if (key == VKey::Return) buttons.Press(confirm);
  if (key == VKey::Escape) buttons.Press(cancel);
}
