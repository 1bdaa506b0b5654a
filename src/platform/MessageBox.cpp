#include "platform/MessageBox.h"

#include <SDL.h>

#include "base/Log.h"

namespace {
MessageBoxHandler Handler = nullptr;
MessageBoxHandler Runner = nullptr;
}  // namespace

bool ShowMessageBoxHere(const std::string& title, const std::string& text) {
  if (Runner) {
    Runner(title, text);
    return true;
  }
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return true;
  Log::ToStandardError(std::string("No message box: ") + SDL_GetError());
  return false;
}

void PlatformShowMessageBox(const std::string& title, const std::string& text) {
  if (Handler) {
    Handler(title, text);
    return;
  }
  if (!ShowMessageBoxApart(title, text)) Log::ToStandardError(title + ": " + text);
}

void PlatformSetMessageBoxHandler(MessageBoxHandler handler) { Handler = handler; }

void PlatformSetMessageBoxRunnerForTesting(MessageBoxHandler runner) { Runner = runner; }

bool MessageBoxRunnerSet() { return Runner != nullptr; }
