#include "gfx/BitmapFont.h"
#include "gfx/TextureList.h"
#include "gfx/TextureManager.h"
#include "platform/AppWindow.h"
#include "ui/ButtonPanel.h"
#include "GfxRenderFixture.h"

namespace {

constexpr uint32_t Cyan = MakeColor(0, 255, 255);
constexpr uint32_t Magenta = MakeColor(255, 0, 255);

// With the game's own fonts and button picture: the button under the mouse shows its hover frame
// and its hover caption colour, the other one its normal frame and colour.
class ButtonPanelRenderTest : public GfxRenderTest {
 protected:
  int CountNear(int x0, int y0, int x1, int y1, uint32_t colour, int tolerance) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (ColorNear(window.Pixel(x, y), colour, tolerance)) ++n;
    return n;
  }
  uint64_t SumOfPicture(int x0, int y0, int x1, int y1) {
    uint64_t sum = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        uint32_t c = window.Pixel(x, y);
        sum += (c & 255) + ((c >> 8) & 255) + ((c >> 16) & 255);
      }
    return sum;
  }
};

TEST_F(ButtonPanelRenderTest, HoverFrameAndCaptionColours) {
  dir.LinkBuildData();
  ASSERT_TRUE(LoadFonts());
  TextureList list;
  TheTextureManager().Load(list, "Button", "Data/Graphics/Interface/Buttons/menubutton.bmp");
  ASSERT_NE(TheTextureManager().Get("Button"), 0u);

  ButtonPanel panel;
  panel.AddButton("First", 100, 200, 256, 64, 0, 0, "HOVER", 30, Magenta, Cyan, "Button");
  panel.AddButton("Second", 500, 200, 256, 64, 0, 0, "HOVER", 30, Magenta, Cyan, "Button");
  MouseX = 150;
  MouseY = 230;
  panel.UpdateHover(false);
  ASSERT_EQ(panel.Hovered(), "First");

  SetProjectionMode(1);
  panel.Draw();
  ASSERT_TRUE(window.Capture());

  // Captions are centred: the text lies within 60 units of the middle of each box.
  EXPECT_GT(CountNear(168, 215, 288, 250, Cyan, 40), 20) << "hover caption colour";
  EXPECT_EQ(CountNear(168, 215, 288, 250, Magenta, 40), 0);
  EXPECT_GT(CountNear(568, 215, 688, 250, Magenta, 40), 20) << "normal caption colour";
  EXPECT_GT(CountNear(168, 215, 288, 250, MakeColor(0, 0, 0), 10), 5) << "the black shadow";
  // The two frames of the picture differ; compare the left ends of the boxes, away from the text.
  EXPECT_NE(SumOfPicture(110, 205, 150, 255), SumOfPicture(510, 205, 550, 255)) << "hover frame";
  EXPECT_NE(SumOfPicture(510, 205, 550, 255), 0u) << "the picture is drawn";
  MouseX = MouseY = 0;
}

}  // namespace
