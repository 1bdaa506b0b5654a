#pragma once
// One line of a help topic made ready for the page: ordinary text indented by two spaces and
// broken at spaces into lines no wider than a given width; mark-up lines (those beginning with
// "<") as they are.
#include <string>

class TextTable;

// The width `text` takes at `size` units, as MeasureText gives it.
using TextMeasure = float (*)(const std::string& text, float size);

struct WrappedHelpText {
  std::string text;  // with line feeds where it breaks
  int height = 0;    // the text's size (its table number, truncated) times its number of lines
};

// The text of `key` in `table`, wrapped with `measure` into lines of at most `width` units. A
// word wider than the whole width stays on a line of its own, unbroken (the indent stays in front
// of a first word, whatever its width). An unknown key gives the indent alone, of height 0.
WrappedHelpText WrapHelpText(TextTable& table, const std::string& key, TextMeasure measure, float width);
// The same with the game's text table and fonts.
WrappedHelpText WrapHelpText(const std::string& key, float width);
