#pragma once
// Drawing text with the bitmap fonts. A text is a byte string in the game's code page, each byte
// one glyph; a line feed (10) starts a new line. `size` is the height of one line in current
// units (normally mode 1, logical units) and picks the font: 20 or less the small font, more the
// normal one. Glyphs are tinted by the current colour. A byte the font lacks leaves a gap of half
// the size.
#include <string>

#include "gfx/BitmapFont.h"

enum TextAlign { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };  // other values act as AlignLeft

// Draws `text` with the top of its first line at y and each line placed at x by `align` (x is the
// left edge, the right edge or the centre). With `shadow` the text is first drawn in opaque black
// one unit right and down; the current colour is kept. Returns the width of the widest line.
float DrawText(const std::string& text, float x, float y, float size, int align, bool shadow = false);
// The same with fonts other than the game's own (tests, tools).
float DrawText(const BitmapFont& font, const std::string& text, float x, float y, float size, int align,
               bool shadow = false);

// DrawText of the text table's text for `key`, at the size the table gives for it.
float DrawTextByKey(const std::string& key, float x, float y, int align, bool shadow = false);

// The width DrawText would return for `text` (0 for an empty text). Draws the text far above the
// screen to find it.
float MeasureText(const std::string& text, float size);

// The same width worked out from the font's metrics without drawing anything, for code that
// places things every frame and should add no drawing calls of its own.
float TextWidth(const std::string& text, float size);
