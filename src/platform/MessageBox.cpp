#include "platform/MessageBox.h"

#include <SDL.h>

namespace {
std::function<void(const std::string&, const std::string&)>& Hook() {
  static std::function<void(const std::string&, const std::string&)> hook;
  return hook;
}
}  // namespace

void ShowErrorMessage(const std::string& title, const std::string& text) {
  if (Hook()) {
    Hook()(title, text);
    return;
  }
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void SetErrorMessageHookForTesting(std::function<void(const std::string&, const std::string&)> hook) {
  Hook() = std::move(hook);
}
