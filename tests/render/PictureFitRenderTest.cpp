// The logical picture on drawables of other shapes and densities: scaled by one factor and centred
// between black bars, drawn at the drawable's own resolution, with the perspective projection and
// the mouse agreeing with the picture, so a click where a button is drawn presses it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/Application.h"
#include "base/Clock.h"
#include "gfx/BitmapFont.h"
#include "gfx/Draw.h"
#include "gfx/Frame.h"
#include "gfx/Projection.h"
#include "gfx/RenderBackend.h"
#include "gfx/TextureManager.h"
#include "help/Help.h"
#include "platform/AppWindow.h"
#include "platform/PictureFit.h"
#include "profile/ProfileStore.h"
#include "support/GlTestWindow.h"
#include "support/TempDir.h"
#include "text/TextTable.h"

namespace {

bool IsBlack(uint32_t c) { return (c & 0xFFFFFF) == 0; }
bool IsWhite(uint32_t c) { return ColorNear(c, 0xFFFFFFFF, 8); }

// An untextured white square of 2 * half units about a point of the perspective scene, wound
// both ways so that culling keeps one.
void DrawSceneSquare(float x, float y, float half) {
  SetProjectionMode(2);
  RenderBackend& r = Renderer();
  r.BindTexture(0);
  SetColor(0xFFFFFFFFu);
  r.Begin(Primitive::Quads);
  r.Vertex(x - half, y - half, 0);
  r.Vertex(x + half, y - half, 0);
  r.Vertex(x + half, y + half, 0);
  r.Vertex(x - half, y + half, 0);
  r.Vertex(x - half, y - half, 0);
  r.Vertex(x - half, y + half, 0);
  r.Vertex(x + half, y + half, 0);
  r.Vertex(x + half, y - half, 0);
  r.End();
}

TEST(PictureFitRenderTest, BarsScaleProjectionAndClicksOnOtherShapesAndDensities) {
  struct Case {
    const char* name;
    int drawableWidth, drawableHeight;  // pixels
    int windowWidth, windowHeight;      // the window's units, in which the mouse comes
  } cases[] = {
      {"16:9", 1280, 720, 1280, 720},
      {"a 2x display", 2048, 1536, 1024, 768},
      {"a tall window", 700, 1000, 700, 1000},
  };
  ManualClock clock;
  ScopedClock clockScope(clock);
  ScopedTempDir dir;
  dir.LinkBuildData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int partsBefore = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    GlTestWindow window(c.drawableWidth, c.drawableHeight);
    ASSERT_TRUE(window.Ok()) << "no offscreen GL context";
    SetProjectionMode(0);
    TheTextureManager().TexturesByName.clear();
    TheTextureManager().TexturesByPath.clear();
    ASSERT_TRUE(LoadFonts());
    TheTextTable().Clear();
    for (const char* file : {"glossary.dat", "help.dat", "text.dat", "names.dat"})
      TheTextTable().Load(std::string("Data/Text/ENG/") + file);
    ResetProfileStore();
    auto help = std::make_unique<Help>();

    SetClearColor(0, 0, 0, 0);
    ClearFrame();
    help->Draw();
    // A white block from logical (100.5, 200.5) to (150.5, 230.5), and a square of the card scene
    // where ProjectToScreen says a point lands.
    SetProjectionMode(1);
    SetColor(0xFFFFFFFFu);
    DrawQuad(100.5f, 200.5f, 50, 30, 0);
    SetCamera({0, 0, -1200}, {0, 0, 0}, {0, 1, 0});
    DrawSceneSquare(-250, 150, 12);
    double sceneX = 0, sceneY = 0;
    ASSERT_TRUE(ProjectToScreen(-250, 150, 0, sceneX, sceneY));
    ASSERT_TRUE(window.Capture());
    ASSERT_EQ(window.Width(), c.drawableWidth);
    ASSERT_EQ(window.Height(), c.drawableHeight);

    const PictureRect picture = FitPicture(c.drawableWidth, c.drawableHeight, 1024, 768);
    const double scale = picture.width / 1024.0;
    auto pixelX = [&](double logical) { return picture.x + logical * scale; };
    auto pixelY = [&](double logical) { return picture.y + logical * scale; };

    // Nothing is drawn on the bars; the picture reaches its four corners.
    int drawnOnBars = 0;
    for (int y = 0; y < c.drawableHeight; ++y)
      for (int x = 0; x < c.drawableWidth; ++x) {
        bool inside = x >= picture.x && x < picture.x + picture.width && y >= picture.y && y < picture.y + picture.height;
        if (!inside && !IsBlack(window.Pixel(x, y))) ++drawnOnBars;
      }
    EXPECT_EQ(drawnOnBars, 0) << "pixels drawn outside the picture";
    const int right = picture.x + picture.width - 1, bottom = picture.y + picture.height - 1;
    for (auto [x, y] : {std::pair{picture.x, picture.y}, {right, picture.y}, {picture.x, bottom}, {right, bottom}})
      EXPECT_FALSE(IsBlack(window.Pixel(x, y))) << "the background reaches the corner " << x << "," << y;

    // The block's edges where one scale and the offset put them, to the pixel.
    const int x0 = int(std::floor(pixelX(100.5))), x1 = int(std::ceil(pixelX(150.5)));
    const int y0 = int(std::floor(pixelY(200.5))), y1 = int(std::ceil(pixelY(230.5)));
    const int midX = (x0 + x1) / 2, midY = (y0 + y1) / 2;
    EXPECT_TRUE(IsWhite(window.Pixel(x0 + 1, midY)) && IsWhite(window.Pixel(x1 - 2, midY)))
        << "block from x " << x0 << " to " << x1;
    EXPECT_TRUE(IsWhite(window.Pixel(midX, y0 + 1)) && IsWhite(window.Pixel(midX, y1 - 2)))
        << "block from y " << y0 << " to " << y1;
    EXPECT_FALSE(IsWhite(window.Pixel(x0 - 1, midY)) || IsWhite(window.Pixel(x1 + 1, midY)))
        << "block wider than " << x0 << " to " << x1;
    EXPECT_FALSE(IsWhite(window.Pixel(midX, y0 - 1)) || IsWhite(window.Pixel(midX, y1 + 1)))
        << "block taller than " << y0 << " to " << y1;
    // The projected point (logical, y upwards) is inside its square on the drawable.
    EXPECT_TRUE(IsWhite(window.Pixel(int(pixelX(sceneX)), int(pixelY(768 - sceneY)))))
        << "the scene square at logical " << sceneX << "," << 768 - sceneY;

    // A click where "NextPage" is drawn, in the window's units, turns the page; one on a bar
    // beside it reads as the picture's edge and presses nothing.
    const ScreenButton& next = help->Buttons.Button("NextPage");
    const double density = double(c.drawableWidth) / c.windowWidth;
    const int clickX = int(pixelX(next.x + next.hitWidth / 2) / density);
    const int clickY = int(pixelY(next.y + next.hitHeight / 2) / density);
    auto click = [&](int x, int y) {
      MapMouseToLogical(c.windowWidth, c.windowHeight, x, y, MouseX, MouseY);
      help->HandleMessage(Msg::LeftButtonDown, 1, PackMousePosition(x, y));
      help->Update();
    };
    if (picture.x > 0) {
      click(picture.x / 2, clickY);
      EXPECT_EQ(MouseX, 0) << "the left bar reads as the left edge";
      EXPECT_EQ(help->page, 0) << "a click on the bar pressed a button";
    }
    click(clickX, clickY);
    EXPECT_EQ(help->page, 1) << "the click at " << clickX << "," << clickY << " (logical " << MouseX << ","
                             << MouseY << ") missed \"NextPage\"";

    if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > partsBefore)
      std::printf("frame written to %s\n", window.SavePng(std::string("picture-fit-") + c.name).c_str());
    help.reset();
    SetCamera({0, 0, 0}, {0, 0, 0}, {0, 1, 0});
  }
  TheTextTable().Clear();
  TheTextureManager().TexturesByName.clear();
  TheTextureManager().TexturesByPath.clear();
  ResetProfileStore();
}

}  // namespace
