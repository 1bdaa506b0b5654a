#pragma once
// A help topic of the text table drawn as one page in a box of a screen (the menu panels and the
// replay table keep their page of help this way): the topic's lines KEY1, KEY2, ... up to
// "<ENDOFTEXT>", each at its own size, wrapped at spaces to the box's width, in shadowed text of
// the current colour, with a third of a line between paragraphs. Mark-up lines of the help
// screen (a text starting with '<', or size 0) draw nothing; lines that would start at or below
// `bottom` are left out.
#include <string>
#include <vector>

// Draws the topic with its first line's top at (left, top); returns the y below the last line
// drawn (`top` when nothing was).
float DrawHelpTopic(const std::string& topic, float left, float top, float width, float bottom);

// The height the whole topic takes at that width, from its first line's top to its last line's
// bottom: a page of `bottom - top` holds it all when this is no more.
float HelpTopicHeight(const std::string& topic, float width);

// `text` broken at spaces into lines no wider than `width` at `size`; a word wider than that
// stays whole on its own line.
std::vector<std::string> WrapText(const std::string& text, float size, float width);
