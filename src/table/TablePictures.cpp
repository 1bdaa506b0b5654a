#include "table/TablePictures.h"

#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextureManager.h"

void LoadTablePictures(TextureList& textures, const GameParams& params) {
  TextureManager& manager = TheTextureManager();
  manager.Load(textures, "CardSet", CardSetPath(params));
  static const char* const Pictures[][2] = {
      {"CompWindow", "Data/Graphics/Interface/player.bmp"},
      {"PlayerWindow", "Data/Graphics/Interface/playerwindow.bmp"},
      {"Dealer", "Data/Graphics/Interface/dealer.bmp"},
      {"Chips", "Data/Graphics/Interface/chips.bmp"},
      {"Winer", "Data/Graphics/Interface/winer.bmp"},
      {"GameBackground", "Data/Graphics/Backgrounds/background.bmp"},
      {"GameRoom", "Data/Graphics/Backgrounds/room.bmp"},
      {"GlowEffect", "Data/Graphics/Player/glow.bmp"},
      {"PlayerGlowEffect", "Data/Graphics/Player/playerglow.bmp"},
      {"CardGlow", "Data/Graphics/Player/cardglow.bmp"},
      {"Button", "Data/Graphics/Interface/Buttons/menubutton.bmp"},
      {"ShortButton", "Data/Graphics/Interface/Buttons/shortbutton.bmp"},
      {"RaiseAdd", "Data/Graphics/Interface/Buttons/buttonswitch.bmp"},
  };
  for (const auto& picture : Pictures) manager.Load(textures, picture[0], picture[1]);
}

void DrawTableBackground() {
  DrawSurroundings(TheTextureManager().Get("GameRoom"), TableRoomLeft, TableRoomTop, TableRoomSize, TableRoomSize);
  SetProjectionMode(1);
  DrawImage(0, 0, 1024, 1024, "GameBackground");
}
