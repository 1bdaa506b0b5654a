#pragma once
// The game's two bitmap fonts: a normal one and a small one for sizes of 20 units or less. Each
// is a texture with white glyphs in its alpha channel and a metric file placing every glyph.
#include "gfx/FontMetrics.h"
#include "gfx/TextureList.h"

struct BitmapFont {
  unsigned FontTexture = 0;       // "Data/Graphics/Interface/font.bmp"; 0 until loaded
  unsigned SmallFontTexture = 0;  // "Data/Graphics/Interface/smallfont.bmp"
  FontMetrics fontMetrics;        // "Data/Graphics/Interface/font.ftm"
  FontMetrics smallFontMetrics;   // "Data/Graphics/Interface/smallfont.ftm"
};

// The fonts of the game, loaded once while the window is made.
BitmapFont& TheBitmapFont();

// The list through which the interface pictures (the cursor images) are registered.
TextureList& InterfaceTextures();

// Loads both font textures, registers "CursorType1" and "CursorType2", then reads the normal and
// the small font's metric files. False (with one log line) when a metric file cannot be read;
// the fonts whose metrics were not read then have every glyph absent.
bool LoadFonts();
