// The cost of a screen's worth of text in one frame: 30 lines of 50 glyphs (1,500 quads), on the
// null backend (the layout alone) and, when an offscreen GL context can be made, on OpenGL (with
// the driver finishing the frame).
#include <benchmark/benchmark.h>

#include "BenchGlContext.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/BitmapFont.h"
#include "gfx/Frame.h"
#include "gfx/NullRenderBackend.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "gfx/Texture.h"
#include "platform/AppWindow.h"
#include "platform/Window.h"

namespace {

// A font of 16 by 16 cells on a 256 by 256 picture with every printable byte present.
BitmapFont MakeFont(unsigned texture) {
  BitmapFont font;
  font.FontTexture = font.SmallFontTexture = texture;
  FontMetrics& m = font.fontMetrics;
  m.lineHeight = 1.0f / 16;
  for (int code = 32; code < 256; ++code) {
    m.present[code] = true;
    m.left[code] = float(code % 16) / 16;
    m.top[code] = float(code / 16) / 16;
    m.width[code] = 0.75f / 16;
    m.advance[code] = 0.8f / 16;
  }
  font.smallFontMetrics = m;
  return font;
}

std::vector<std::string> ScreenOfText() {
  std::vector<std::string> lines;
  const std::string sample = "Player 3 raises to $1200. Pot: $4850. Blinds 50/100";
  for (int i = 0; i < 30; ++i) lines.push_back(sample.substr(0, 50));
  return lines;
}

void DrawScreen(const BitmapFont& font, const std::vector<std::string>& lines) {
  float y = 10;
  for (size_t i = 0; i < lines.size(); ++i) {
    DrawText(font, lines[i], 10, y, i % 2 ? 18.0f : 24.0f, AlignLeft, i % 3 == 0);
    y += 25;
  }
}

void BM_TextScreenNull(benchmark::State& state) {
  NullRenderBackend backend;
  SetRenderer(&backend);
  BitmapFont font = MakeFont(1);
  auto lines = ScreenOfText();
  for (auto _ : state) DrawScreen(font, lines);
  state.SetItemsProcessed(state.iterations() * 1500);
  SetRenderer(nullptr);
}
BENCHMARK(BM_TextScreenNull);

void BM_TextScreenOpenGL(benchmark::State& state) {
  if (!OpenBenchGlContext()) {
    state.SkipWithError("no GL context");
    return;
  }
  std::vector<uint8_t> pixels(256 * 256 * 4, 255);
  BitmapFont font = MakeFont(CreateTexture(4, 256, 256, pixels.data(), false));
  auto lines = ScreenOfText();
  SetProjectionMode(1);
  for (auto _ : state) {
    ClearFrame();
    DrawScreen(font, lines);
    Renderer().Finish();
  }
  state.SetItemsProcessed(state.iterations() * 1500);
  CloseBenchGlContext();
}
BENCHMARK(BM_TextScreenOpenGL)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
