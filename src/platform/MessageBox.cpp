#include "platform/MessageBox.h"

#include <SDL.h>

#include "base/Log.h"

namespace {
MessageBoxHandler Handler = nullptr;
}

void PlatformShowMessageBox(const std::string& title, const std::string& text) {
  if (Handler) {
    Handler(title, text);
    return;
  }
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
    Log::ToStandardError(title + ": " + text);
}

void PlatformSetMessageBoxHandler(MessageBoxHandler handler) { Handler = handler; }
