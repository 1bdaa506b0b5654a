#include "gfx/BitmapFont.h"

#include "gfx/Texture.h"
#include "gfx/TextureManager.h"

BitmapFont& TheBitmapFont() {
  static BitmapFont font;
  return font;
}

TextureList& InterfaceTextures() {
  static TextureList list;
  return list;
}

bool LoadFonts() {
  BitmapFont& font = TheBitmapFont();
  font.FontTexture = LoadBitmapTexture("Data/Graphics/Interface/font.bmp", false);
  font.SmallFontTexture = LoadBitmapTexture("Data/Graphics/Interface/smallfont.bmp", false);
  TextureManager& textures = TheTextureManager();
  textures.Load(InterfaceTextures(), "CursorType1", "Data/Graphics/Interface/cursor.bmp");
  textures.Load(InterfaceTextures(), "CursorType2", "Data/Graphics/Interface/cursor1.bmp");
  if (!font.fontMetrics.ReadFile("Data/Graphics/Interface/font.ftm")) return false;
  return font.smallFontMetrics.ReadFile("Data/Graphics/Interface/smallfont.ftm");
}
