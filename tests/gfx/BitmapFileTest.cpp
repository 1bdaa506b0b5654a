/*
 * Feeds BMP files built in memory to the decoder and then to the texture loader. One table drives
 * the decoding test, mostly by patching or cutting a valid picture so that a single header field
 * disagrees with the data. The loader tests write such pictures into the fixture's temporary
 * directory and read file.log back to see what was reported.
 */
#include "gfx/BitmapFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "base/Log.h"
#include "gfx/Texture.h"
#include "NullRendererFixture.h"
#include "support/RenderTestFiles.h"

namespace {

// The file is built by a function when its case runs. The component count is compared only when
// decoding should succeed, so failing rows leave it 0.
struct BmpCase {
  const char* name;
  std::function<std::string()> make;
  bool decodes;
  int components;
};

// Drops bytes from the end. The string must hold at least that many, or the subtraction wraps and
// nothing is cut.
std::string Truncated(std::string s, size_t drop) { return s.substr(0, s.size() - drop); }

// Takes its string by value, so each case patches its own copy.
std::string Patched32(std::string s, size_t offset, uint32_t value) {
  PatchU32(s, offset, value);
  return s;
}

// 5 by 3 at 24 bits: 15-byte rows padded to 16, 48 bytes of pixels.
std::string Odd24() { return MakeSolidBmp(5, 3, 24, 0xff336699); }

// The patched offsets are 10 data offset, 14 information header size, 18 width, 22 height and 34
// image size. Each value just breaks the 48 bytes of pixels: width 6 needs 20-byte rows, 60 in
// all; height 4 needs 64; image size 45 is the unpadded 3 times 15. The huge width gives rows of
// 0xC0000000 bytes, and three of them no longer fit in 32 bits.
const BmpCase Cases[] = {
    {"24 bits", [] { return Odd24(); }, true, 3},
    {"32 bits", [] { return MakeSolidBmp(4, 4, 32, 0x80102030); }, true, 4},
    {"16 bits", [] { return MakeSolidBmp(4, 4, 16, 0); }, false, 0},
    {"image size 0 is computed", [] { return MakeBmp(5, 3, 24, [](int, int) { return 0u; }, false); }, true, 3},
    {"empty file", [] { return std::string(); }, false, 0},
    {"headers cut short", [] { return Odd24().substr(0, 40); }, false, 0},
    {"last row cut short", [] { return Truncated(Odd24(), 1); }, false, 0},
    {"image size 0 and cut short", [] { return Truncated(MakeBmp(5, 3, 24, [](int, int) { return 0u; }, false), 4); },
     false, 0},
    {"not BM", [] { return "XM" + Odd24().substr(2); }, false, 0},
    {"data offset past the end", [] { return Patched32(Odd24(), 10, 1000); }, false, 0},
    {"data offset inside the headers", [] { return Patched32(Odd24(), 10, 20); }, false, 0},
    {"image size smaller than the rows", [] { return Patched32(Odd24(), 34, 45); }, false, 0},
    {"image size larger than the file", [] { return Patched32(Odd24(), 34, 4096); }, false, 0},
    {"width larger than the data", [] { return Patched32(Odd24(), 18, 6); }, false, 0},
    {"height larger than the data", [] { return Patched32(Odd24(), 22, 4); }, false, 0},
    {"huge width", [] { return Patched32(Odd24(), 18, 0x40000000); }, false, 0},
    {"zero width", [] { return Patched32(Odd24(), 18, 0); }, false, 0},
    {"negative height", [] { return Patched32(Odd24(), 22, uint32_t(-3)); }, false, 0},
    {"information header size too small", [] { return Patched32(Odd24(), 14, 12); }, false, 0},
    {"information header size past the end", [] { return Patched32(Odd24(), 14, 0x7fffffff); }, false, 0},
};

TEST(BitmapFileTest, DecodesOnlyConsistentFiles) {
  for (const BmpCase& c : Cases) {
    SCOPED_TRACE(c.name);
    std::string file = c.make();
    std::vector<uint8_t> bytes(file.begin(), file.end());
    BitmapFile bitmap;
    bool ok = bitmap.Decode(bytes);
    EXPECT_EQ(ok, c.decodes) << bitmap.problem;
    // A refused file must leave no pointer to use and must give a reason.
    if (!ok) {
      EXPECT_EQ(bitmap.pixels, nullptr);
      EXPECT_FALSE(bitmap.problem.empty());
      continue;
    }
    EXPECT_EQ(bitmap.components, c.components);
    // Every byte of the padded rows lies inside the buffer.
    EXPECT_LE(size_t(bitmap.pixels - bytes.data()) + bitmap.rowBytes * size_t(bitmap.height), bytes.size());
    // Rows keep their padding: 5 pixels of 3 bytes take 16, not 15.
    EXPECT_EQ(bitmap.rowBytes % 4, 0u);
  }
}

TEST(BitmapFileTest, PixelsAreBlueGreenRedBottomRowFirst) {
  // Only the left pixel of the lower row is set, so finding it at the start of the buffer proves
  // the bottom row comes first.
  std::string file = MakeBmp(2, 2, 32, [](int x, int y) { return y == 1 && x == 0 ? 0x11223344u : 0u; });
  std::vector<uint8_t> bytes(file.begin(), file.end());
  BitmapFile bitmap;
  ASSERT_TRUE(bitmap.Decode(bytes));
  EXPECT_EQ(bitmap.pixels[0], 0x22);  // blue
  EXPECT_EQ(bitmap.pixels[1], 0x33);  // green
  EXPECT_EQ(bitmap.pixels[2], 0x44);  // red
  EXPECT_EQ(bitmap.pixels[3], 0x11);  // alpha
}

class BitmapLoadTest : public NullRendererTest {};

// The bad file is logged once and the missing one not at all, though both return 0 and create no
// texture.
TEST_F(BitmapLoadTest, FileThatDoesNotFitGivesZeroAndOneLogLine) {
  Log::SetEnabledForTesting(true);
  Log::ResetHeaderForTesting();
  WriteTestFile("bad.bmp", Truncated(Odd24(), 1));
  EXPECT_EQ(LoadBitmapTexture("bad.bmp", false), 0u);
  EXPECT_EQ(LoadBitmapTexture("missing.bmp", false), 0u);
  Log::SetEnabledForTesting(false);
  EXPECT_EQ(backend.TexturesCreated(), 0u);

  std::ifstream log("file.log");
  std::string line, all;
  int mentions = 0;
  while (std::getline(log, line)) {
    all += line + "\n";
    if (line.find("bmp") != std::string::npos) ++mentions;
  }
  EXPECT_EQ(mentions, 1) << all;
  EXPECT_NE(all.find("bad.bmp"), std::string::npos) << all;
}

TEST_F(BitmapLoadTest, GoodFileIsLoggedAsLoaded) {
  Log::SetEnabledForTesting(true);
  Log::ResetHeaderForTesting();
  WriteTestFile("good.bmp", Odd24());
  // The fixture's backend is new for each test, so the first texture made is number 1.
  EXPECT_EQ(LoadBitmapTexture("good.bmp", false), 1u);
  Log::SetEnabledForTesting(false);
  std::stringstream all;
  all << std::ifstream("file.log").rdbuf();
  EXPECT_NE(all.str().find("Texture loaded: good.bmp"), std::string::npos) << all.str();
}

}  // namespace
