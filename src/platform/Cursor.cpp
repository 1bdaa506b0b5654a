#include "platform/Cursor.h"

#include <SDL.h>

#include "base/Files.h"
#include "base/IcoReader.h"
#include "base/Log.h"
#include "platform/AppWindow.h"

namespace {
SDL_Cursor* NormalCursor = nullptr;
SDL_Cursor* HoverCursor = nullptr;
bool HoverShown = false;

SDL_Cursor* LoadCursor(const char* path) {
  SDL_Surface* surface = SDL_LoadBMP(path);
  if (!surface) {
    Log::Warningf("Can't load cursor %s", path);
    return nullptr;
  }
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 0, 0);
  SDL_FreeSurface(surface);
  return cursor;
}
}  // namespace

void LoadCursors() {
  if (!NormalCursor) NormalCursor = LoadCursor("Data/Dat/cursor_normal.bmp");
  if (!HoverCursor) HoverCursor = LoadCursor("Data/Dat/cursor_hover.bmp");
  HoverShown = false;
  if (NormalCursor) SDL_SetCursor(NormalCursor);
}

void SetHoverCursor(bool hover) {
  HoverShown = hover;
  SDL_Cursor* cursor = hover ? HoverCursor : NormalCursor;
  if (cursor) SDL_SetCursor(cursor);
}

bool IsHoverCursorShown() { return HoverShown; }

bool LoadWindowIcon(const char* path) {
  SDL_Window* window = static_cast<SDL_Window*>(AppWindowRecord().window);
  std::vector<uint8_t> bytes;
  IcoImage icon;
  if (!window || !ReadWholeFile(path, bytes) || !DecodeIco(bytes.data(), bytes.size(), icon)) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
  return true;
}
