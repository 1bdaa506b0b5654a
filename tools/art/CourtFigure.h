#pragma once
// The jack, queen and king of the card sheets: a bust drawn from vector parts (robe, head, face,
// hair, headgear, held item, chest emblem). One drawing serves every deck; the palette and the
// style choose the look (illustrated eyes or classic ones, shading, outline, elf ears, helmet...).
#include <cairo.h>

#include <cstdint>
#include <functional>

namespace art {

struct FigurePalette {
  uint32_t skin, skinShade, hair, robe, robeDark, trim, metal, jewel, eye, outline, lips;
};

enum class EyeStyle { Illustrated, Classic, Blank };
enum class Headgear { Standard, Wreath, Helmet };

struct FigureStyle {
  EyeStyle eyes = EyeStyle::Classic;
  Headgear headgear = Headgear::Standard;
  double outlineWidth = 0.8;  // device pixels
  double outlineAlpha = 1.0;
  double fillAlpha = 1.0;     // below 1 for see-through figures
  bool shaded = true;         // gradients on robe and skin
  bool elfEars = false;       // for the queen
  bool blush = false;
};

// Draws the emblem of the figure's suit centred on (cx, cy), `size` tall, in design units.
using EmblemPainter = std::function<void(cairo_t*, double cx, double cy, double size)>;

// Draws the figure of `rank` (11 jack, 12 queen, 13 king) into the box (x, y, w, h), head at the
// top. The caller clips; the figure fills the box down to its bottom edge.
void DrawCourtFigure(cairo_t* cr, double x, double y, double w, double h, int rank, const FigurePalette& palette,
                     const FigureStyle& style, const EmblemPainter& emblem);

}  // namespace art
