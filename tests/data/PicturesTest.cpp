// The pictures the build generates: every file the game registers exists at the size and depth its
// drawing code expects, the BMP headers are consistent (the loader trusts the image size), card
// sheets have transparent corners and opaque faces, and the icon parses.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | (b[at + 1] << 8)); }

std::string DataPath(const std::string& relative) { return std::string(POKER_BUILD_DIR) + "/Data/" + relative; }

struct Bmp {
  int width = 0, height = 0, bits = 0;
  std::vector<uint8_t> bytes;
  uint32_t offset = 0;
  // Alpha (or 255 for 24-bit) of the pixel at x, y counted from the top row.
  int Alpha(int x, int y) const {
    if (bits != 32) return 255;
    const size_t row = size_t(width) * 4;
    return bytes[offset + row * (height - 1 - y) + size_t(x) * 4 + 3];
  }
};

// Reads a BMP and checks the header fields the game's loader relies on.
Bmp LoadChecked(const std::string& relative) {
  Bmp bmp;
  bmp.bytes = ReadAll(DataPath(relative));
  const auto& b = bmp.bytes;
  EXPECT_GE(b.size(), 54u) << relative;
  if (b.size() < 54) return bmp;
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  bmp.offset = U32(b, 10);
  bmp.width = int(U32(b, 18));
  bmp.height = int(U32(b, 22));
  bmp.bits = U16(b, 28);
  EXPECT_EQ(U32(b, 14), 40u) << relative << ": information header size";
  EXPECT_EQ(U16(b, 26), 1) << relative << ": planes";
  EXPECT_EQ(U32(b, 30), 0u) << relative << ": compression";
  const uint32_t row = (uint32_t(bmp.width) * (bmp.bits / 8) + 3) & ~3u;
  EXPECT_EQ(U32(b, 34), row * uint32_t(bmp.height)) << relative << ": image size";
  EXPECT_EQ(U32(b, 2), b.size()) << relative << ": file size";
  EXPECT_EQ(bmp.offset + row * uint32_t(bmp.height), b.size()) << relative << ": data offset";
  return bmp;
}

struct Expected {
  const char* path;
  int width, height, bits;
};

const Expected Pictures[] = {
    {"Graphics/Backgrounds/background.bmp", 1024, 1024, 24},
    {"Graphics/Backgrounds/room.bmp", 1024, 1024, 24},
    {"Graphics/Backgrounds/menubackground.bmp", 1024, 1024, 24},
    {"Graphics/Interface/title.bmp", 512, 256, 32},
    {"Graphics/Interface/loadwait.bmp", 512, 256, 32},
    {"Graphics/Interface/player.bmp", 256, 256, 32},
    {"Graphics/Interface/playerwindow.bmp", 512, 512, 32},
    {"Graphics/Interface/dealer.bmp", 128, 32, 32},
    {"Graphics/Interface/chips.bmp", 256, 128, 32},
    {"Graphics/Interface/winer.bmp", 128, 32, 32},
    {"Graphics/Interface/gametypes.bmp", 1024, 128, 32},
    {"Graphics/Interface/check.bmp", 32, 32, 32},
    {"Graphics/Interface/profilelist.bmp", 512, 512, 32},
    {"Graphics/Interface/listgradient.bmp", 256, 32, 32},
    {"Graphics/Interface/cursor.bmp", 64, 64, 32},
    {"Graphics/Interface/cursor1.bmp", 64, 64, 32},
    {"Graphics/Interface/Buttons/menubutton.bmp", 512, 64, 32},
    {"Graphics/Interface/Buttons/shortbutton.bmp", 256, 64, 32},
    {"Graphics/Interface/Buttons/buttonswitch.bmp", 64, 32, 32},
    {"Graphics/Player/glow.bmp", 256, 256, 32},
    {"Graphics/Player/playerglow.bmp", 256, 256, 32},
    {"Graphics/Player/cardglow.bmp", 128, 128, 32},
    {"Graphics/Cards/anime.bmp", 1024, 1024, 32},
    {"Graphics/Cards/fantasy.bmp", 1024, 1024, 32},
    {"Graphics/Cards/flowers.bmp", 1024, 1024, 32},
    {"Graphics/Cards/glass.bmp", 1024, 1024, 32},
    {"Graphics/Cards/classic.bmp", 1024, 1024, 32},
    {"Dat/cursor_normal.bmp", 64, 64, 32},
    {"Dat/cursor_hover.bmp", 64, 64, 32},
};

bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

TEST(Pictures, EveryPictureHasTheSizeAndDepthItsDrawingExpects) {
  for (const Expected& e : Pictures) {
    SCOPED_TRACE(e.path);
    Bmp bmp = LoadChecked(e.path);
    EXPECT_EQ(bmp.width, e.width);
    EXPECT_EQ(bmp.height, e.height);
    EXPECT_EQ(bmp.bits, e.bits);
    EXPECT_TRUE(PowerOfTwo(bmp.width) && PowerOfTwo(bmp.height));
  }
}

TEST(Pictures, CardSheetsHaveTransparentCornersAndOpaqueFaces) {
  const char* sheets[] = {"anime", "fantasy", "flowers", "glass", "classic"};
  for (const char* name : sheets) {
    Bmp bmp = LoadChecked(std::string("Graphics/Cards/") + name + ".bmp");
    ASSERT_EQ(bmp.width, 1024) << name;
    ASSERT_EQ(bmp.bits, 32) << name;
    for (int cell = 0; cell < 64; ++cell) {
      const int x0 = (cell % 8) * 128, y0 = (cell / 8) * 128;
      const bool used = cell < 52 || cell == 63;
      SCOPED_TRACE(std::string(name) + " cell " + std::to_string(cell));
      // The cell's corners are outside the rounded card, and so is the card's own corner pixel.
      EXPECT_EQ(bmp.Alpha(x0, y0), 0);
      EXPECT_EQ(bmp.Alpha(x0 + 127, y0 + 127), 0);
      EXPECT_LT(bmp.Alpha(x0 + 18, y0 + 1), 40);
      EXPECT_LT(bmp.Alpha(x0 + 109, y0 + 126), 40);
      if (used) {
        EXPECT_EQ(bmp.Alpha(x0 + 64, y0 + 64), 255);
        EXPECT_EQ(bmp.Alpha(x0 + 40, y0 + 30), 255);
      } else {
        EXPECT_EQ(bmp.Alpha(x0 + 64, y0 + 64), 0);
      }
    }
  }
}

TEST(Pictures, TransparentPicturesAreTransparentAroundTheirShape) {
  // Corners of the frame of each 32-bit interface picture show what lies under it.
  const struct {
    const char* path;
    int x, y;
  } corners[] = {{"Graphics/Interface/player.bmp", 0, 0},   {"Graphics/Interface/playerwindow.bmp", 0, 0},
                 {"Graphics/Interface/dealer.bmp", 0, 0},   {"Graphics/Interface/Buttons/menubutton.bmp", 0, 0},
                 {"Graphics/Interface/Buttons/shortbutton.bmp", 255, 63}, {"Graphics/Player/glow.bmp", 0, 0},
                 {"Dat/cursor_normal.bmp", 63, 63},         {"Dat/cursor_hover.bmp", 63, 63}};
  for (const auto& c : corners) {
    Bmp bmp = LoadChecked(c.path);
    EXPECT_EQ(bmp.Alpha(c.x, c.y), 0) << c.path;
  }
  // The seat window itself is solid enough to read white text on.
  EXPECT_GT(LoadChecked("Graphics/Interface/player.bmp").Alpha(32 + 92, 30 + 40), 180);
  // The arrow's tip is the hot spot.
  EXPECT_GT(LoadChecked("Dat/cursor_normal.bmp").Alpha(1, 1), 128);
}

TEST(Pictures, IconHasOne64PixelEntryWithColourAndMask) {
  const std::vector<uint8_t> b = ReadAll(DataPath("Dat/ico.ico"));
  ASSERT_GE(b.size(), 22u + 40u);
  EXPECT_EQ(U16(b, 0), 0);
  EXPECT_EQ(U16(b, 2), 1);
  ASSERT_EQ(U16(b, 4), 1);
  EXPECT_EQ(b[6], 64);
  EXPECT_EQ(b[7], 64);
  EXPECT_EQ(U16(b, 12), 32);
  const uint32_t bytes = U32(b, 14), offset = U32(b, 18);
  ASSERT_EQ(offset + bytes, b.size());
  EXPECT_EQ(U32(b, offset), 40u);
  EXPECT_EQ(U32(b, offset + 4), 64u);
  EXPECT_EQ(U32(b, offset + 8), 128u);
  EXPECT_EQ(U16(b, offset + 14), 32);
  const uint32_t colour = 64 * 64 * 4, mask = 8 * 64;
  EXPECT_EQ(bytes, 40 + colour + mask);
  // The mask marks the transparent corner (bottom-up rows: the last mask row is the top row).
  const size_t maskStart = offset + 40 + colour;
  EXPECT_EQ(b[maskStart + 63 * 8] & 0x80, 0x80);
  const size_t centre = offset + 40 + (32 * 64 + 32) * 4;
  EXPECT_EQ(b[centre + 3], 255);
  EXPECT_EQ(b[maskStart + 32 * 8 + 4] & 0x80, 0);
}

}  // namespace
