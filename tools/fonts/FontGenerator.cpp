// Writes the game's two bitmap fonts and their metric files under Data/Graphics/Interface.
// Usage: poker_font_generator <normal font .ttf> <small font .ttf>
#include <cstdio>
#include <string>

#include "GlyphAtlas.h"

namespace {

// The small font serves text up to 20 units tall and the normal one 21 to 40, mostly 25 to 30:
// cells a little taller than those sizes keep the texture's downscaling mild at 1024x768.
constexpr int NormalCellHeight = 40;
constexpr int SmallCellHeight = 24;

bool MakeFont(const std::string& ttf, int cellHeight, const std::string& baseName) {
  GlyphAtlas atlas;
  if (!atlas.Build(ttf, cellHeight)) return false;
  const std::string stem = "Data/Graphics/Interface/" + baseName;
  if (atlas.WriteBitmap(stem + ".bmp") && atlas.WriteMetrics(stem + ".ftm")) return true;
  std::fprintf(stderr, "cannot write %s.bmp / .ftm\n", stem.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <normal font .ttf> <small font .ttf>\n", argv[0]);
    return 2;
  }
  const bool ok = MakeFont(argv[1], NormalCellHeight, "font") && MakeFont(argv[2], SmallCellHeight, "smallfont");
  return ok ? 0 : 1;
}
