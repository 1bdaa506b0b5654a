/*
 * Runs the font loader twice in a temporary directory, first with the pictures alone and then with
 * the metric files added. The result lands in shared objects, the bitmap font and the texture
 * manager, which the test then inspects.
 */
#include "gfx/BitmapFont.h"

#include <algorithm>

#include "gfx/TextureManager.h"
#include "NullRendererFixture.h"
#include "support/RenderTestFiles.h"

namespace {

const std::string Folder = "Data/Graphics/Interface/";

class BitmapFontTest : public NullRendererTest {
 protected:
  // The font is shared between tests, so it is replaced by an empty one.
  ~BitmapFontTest() override { TheBitmapFont() = BitmapFont(); }
};

TEST_F(BitmapFontTest, LoadFontsReadsPicturesCursorsAndBothMetricFiles) {
  for (const char* name : {"font.bmp", "smallfont.bmp", "cursor.bmp", "cursor1.bmp"})
    ASSERT_TRUE(WriteTestFileWithFolders(Folder + name, MakeSolidBmp(4, 4, 32, 0xffffffff)));
  // Pictures without metrics count as failure, and no glyph may be marked present.
  EXPECT_FALSE(LoadFonts());  // no metric files yet
  EXPECT_FALSE(TheBitmapFont().fontMetrics.present['A']);

  WriteTestFile(Folder + "font.ftm", MakeFontMetricsFile(0.25f, {{'A', 0, 0, 0.1f, 0.1f}}));
  WriteTestFile(Folder + "smallfont.ftm", MakeFontMetricsFile(0.125f, {{'B', 0, 0, 0.1f, 0.1f}}));
  EXPECT_TRUE(LoadFonts());
  const BitmapFont& font = TheBitmapFont();
  EXPECT_NE(font.FontTexture, 0u);
  EXPECT_NE(font.SmallFontTexture, 0u);
  // Both pictures have identical contents, yet each font needs its own texture.
  EXPECT_NE(font.FontTexture, font.SmallFontTexture);
  EXPECT_TRUE(font.fontMetrics.present['A']);
  EXPECT_TRUE(font.smallFontMetrics.present['B']);
  EXPECT_FLOAT_EQ(font.smallFontMetrics.lineHeight, 0.125f);

  EXPECT_NE(TheTextureManager().Get("CursorType1"), 0u);
  EXPECT_NE(TheTextureManager().Get("CursorType2"), TheTextureManager().Get("CursorType1"));
  const auto& names = InterfaceTextures().Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "CursorType2"), names.end());
}

}  // namespace
