// The help screen drawn with the game's own pictures, fonts, texts and card set: the text of a
// page where its lines lie, nothing below them, and the example cards of a hand row in their
// places.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/Files.h"
#include "cards/Card.h"
#include "gfx/BitmapFile.h"
#include "gfx/BitmapFont.h"
#include "gfx/SpriteSheet.h"
#include "gfx/TextDrawing.h"
#include "gfx/TextureManager.h"
#include "help/Help.h"
#include "profile/ProfileStore.h"
#include "text/TextTable.h"
#include "GfxRenderFixture.h"

namespace {

struct Capture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

struct Rect {
  int x0, y0, x1, y1;  // x1, y1 excluded
};

class HelpRenderTest : public GfxRenderTest {
 protected:
  void SetUp() override {
    GfxRenderTest::SetUp();
    dir.LinkBuildData();
    // Texture numbers of an earlier test's context mean nothing in this one.
    TheTextureManager().TexturesByName.clear();
    TheTextureManager().TexturesByPath.clear();
    ASSERT_TRUE(LoadFonts());
    TheTextTable().Clear();
    for (const char* file : {"glossary.dat", "help.dat", "text.dat", "names.dat"})
      TheTextTable().Load(std::string("Data/Text/ENG/") + file);
    ResetProfileStore();
    help = std::make_unique<Help>();
  }
  void TearDown() override {
    GfxRenderTest::TearDown();
    help.reset();
    TheTextTable().Clear();
    TheTextureManager().TexturesByName.clear();
    TheTextureManager().TexturesByPath.clear();
  }

  Capture Take() {
    Capture c;
    EXPECT_TRUE(window.Capture());
    c.width = window.Width();
    c.height = window.Height();
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) c.pixels.push_back(window.Pixel(x, y));
    return c;
  }
  Capture DrawHelp() {
    ClearFrame();
    help->Draw();
    return Take();
  }
  // The menu background alone, and with `cells` drawn as a row of a by a cards from (x, y).
  Capture DrawBackground(const std::vector<int>& cells = {}, int x = 0, int y = 0, int a = 0) {
    ClearFrame();
    SetProjectionMode(1);
    DrawImage(0, 0, 1024, 1024, "Background");
    SpriteSheet sheet;
    sheet.Setup("CardSet", a, a, 8, 8, 0, false);
    for (int cell : cells) {
      sheet.frame = unsigned(cell);
      sheet.Draw2D(x, y);
      x += a;
    }
    return Take();
  }

  static int Difference(uint32_t p, uint32_t q) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8) d += std::abs(int((p >> shift) & 255) - int((q >> shift) & 255));
    return d;
  }
  // Pixels of the rectangle whose colours differ clearly between two frames.
  static int Changed(const Capture& a, const Capture& b, Rect r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x)
        if (Difference(a.pixels[size_t(y * a.width + x)], b.pixels[size_t(y * b.width + x)]) > 60) ++n;
    return n;
  }

  static const HelpLine* FindLine(const HelpLayout& layout, int page, HelpTag tag, bool text = false) {
    for (const HelpLine& line : layout.lines)
      if (line.page == page && (text ? line.tag == HelpTag::None && line.size > 0 : line.tag == tag)) return &line;
    return nullptr;
  }

  std::unique_ptr<Help> help;
};

// The left edge on screen of what the title picture shows (its first column with any opacity),
// as the help screen draws it: 512 by 256 units centred on (854, 60).
float TitlePictureLeft() {
  std::vector<uint8_t> bytes;
  BitmapFile bmp;
  if (!ReadWholeFile("Data/Graphics/Interface/title.bmp", bytes) || !bmp.Decode(bytes) || bmp.components != 4)
    return 0;
  for (int column = 0; column < bmp.width; ++column)
    for (int row = 0; row < bmp.height; ++row)
      if (bmp.pixels[size_t(row) * bmp.rowBytes + size_t(column) * 4 + 3] > 0)
        return 854 - 256 + 512.0f * float(column) / float(bmp.width);
  return 0;
}

// Every word of every help page, in both languages, ends before the title picture starts: the
// lines as laid out with the game's fonts, and the pixels of the glossary's first page.
TEST_F(HelpRenderTest, NoTextRunsIntoTheTitlePicture) {
  const float titleLeft = TitlePictureLeft();
  ASSERT_GT(titleLeft, 598) << "title.bmp is missing or has no transparent margin";
  ASSERT_LT(titleLeft, 700);
  for (const char* language : {"ENG", "RUS"}) {
    SCOPED_TRACE(language);
    TheTextTable().Clear();
    for (const char* file : {"glossary.dat", "help.dat", "text.dat", "names.dat"})
      TheTextTable().Load(std::string("Data/Text/") + language + "/" + file);
    const char* const topics[][2] = {{"HandsHelp", "HandsHelpFull"},
                                     {"RulesTexas", "TexasHelpFull"},
                                     {"RulesSevenCard", "7CardHelpFull"},
                                     {"RulesOmaha", "OmahaHelpFull"},
                                     {"Glossary", "GlossaryHelpFull"}};
    for (const auto& topic : topics) {
      const float heading = MeasureText(TheTextTable().GetText(topic[1]), TheTextTable().GetNumber(topic[1]));
      EXPECT_LT(HelpCenterX + heading / 2, titleLeft) << topic[1];
      for (const HelpLine& line : LayOutHelpTopic(topic[0]).lines) {
        if (line.tag != HelpTag::None) continue;
        size_t begin = 0;
        while (begin <= line.text.size()) {
          size_t end = std::min(line.text.find('\n', begin), line.text.size());
          std::string part = line.text.substr(begin, end - begin);
          float width = MeasureText(part, float(line.size));
          float left = line.align == AlignRight ? line.x - width : line.align == AlignCenter ? line.x - width / 2 : line.x;
          EXPECT_LT(left + width, titleLeft) << topic[0] << line.number << " page " << line.page + 1 << ": " << part;
          begin = end + 1;
        }
      }
    }
    // The glossary's first page, drawn: nothing changes between the column and the topic buttons.
    help = std::make_unique<Help>();
    help->Buttons.Press("GolosaryHelpButton");
    help->Update();
    Capture page = DrawHelp();
    ClearFrame();
    SetProjectionMode(1);
    DrawImage(0, 0, 1024, 1024, "Background");
    DrawRotatedQuad(854, 60, 512, 256, 0, TheTextureManager().Get("Title"));
    Capture bare = Take();
    EXPECT_EQ(Changed(page, bare, {int(titleLeft), 100, 720, 610}), 0) << "text right of x " << titleLeft;
  }
}

TEST_F(HelpRenderTest, APageShowsItsTextWhereItsLinesLieAndNothingBelow) {
  Capture page = DrawHelp();
  Capture bare = DrawBackground();
  ASSERT_EQ(page.width, 1024);
  HelpLayout layout = LayOutHelpTopic("HandsHelp");
  const HelpLine* first = FindLine(layout, 0, HelpTag::None, true);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->align, AlignLeft);
  // The first line of the first paragraph, left-aligned at x 80 after its indent.
  EXPECT_GT(Changed(page, bare, {80, first->y, 400, first->y + first->size}), 150) << "text at y " << first->y;
  // The heading, centred on the text column.
  EXPECT_GT(Changed(page, bare, {267, 60, 467, 96}), 150) << "heading";

  int bottom = 0;
  for (const HelpLine& line : layout.lines)
    if (line.page == 0) bottom = std::max(bottom, line.y + line.height);
  ASSERT_LT(bottom, 590);
  EXPECT_EQ(Changed(page, bare, {70, bottom + 4, 670, 600}), 0) << "nothing below the last line at " << bottom;
  // The page label "Page 1/5" under the text column.
  EXPECT_GT(Changed(page, bare, {317, 620, 417, 640}), 40) << "page label";
}

TEST_F(HelpRenderTest, AHandRowShowsItsCardsFromTheChosenSet) {
  DrawHelp();
  help->Buttons.Press("NextPage");
  help->Update();
  ASSERT_EQ(help->page, 1);
  Capture page = DrawHelp();

  const HelpLayout layout = LayOutHelpTopic("HandsHelp");
  const HelpLine* row = FindLine(layout, 1, HelpTag::RoyalFlush);
  ASSERT_NE(row, nullptr) << "the royal flush opens the second page";
  const int a = row->size;
  ASSERT_GT(a, 16);
  const int firstX = 367 + a / 2 - 3 * a;
  std::vector<int> cells;
  for (int rank = 10; rank <= 14; ++rank) {
    Card card;
    card.rank = rank;
    card.suit = 0;
    cells.push_back(FaceCell(card));
  }
  Capture expected = DrawBackground(cells, firstX, row->y, a);
  Capture bare = DrawBackground();

  for (int i = 0; i < 5; ++i) {
    Rect card{firstX + i * a + 2, row->y + 2, firstX + (i + 1) * a - 2, row->y + a - 2};
    int area = (card.x1 - card.x0) * (card.y1 - card.y0);
    EXPECT_GT(Changed(page, bare, card), area / 3) << "card " << i << " is missing";
    EXPECT_LT(Changed(page, expected, card), area / 50) << "card " << i << " is not the ten to ace of suit 0";
  }
  EXPECT_EQ(Changed(page, bare, {firstX - a, row->y + 2, firstX - 2, row->y + a - 2}), 0) << "left of the row";
  EXPECT_EQ(Changed(page, bare, {firstX + 5 * a + 2, row->y + 2, firstX + 6 * a, row->y + a - 2}), 0)
      << "right of the row";
}

}  // namespace
