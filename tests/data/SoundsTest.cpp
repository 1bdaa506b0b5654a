// Checks the generated sound effects with a RIFF reader of its own: the format the game's mixer
// expects, data within the file, no clipping, and quiet ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "support/TempDir.h"

namespace {

uint32_t U32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
         uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

struct Chunk {
  size_t offset = 0;  // of the chunk's data
  uint32_t size = 0;
  bool found = false;
};

// Walks the chunks inside the RIFF form (each padded to an even size).
Chunk FindChunk(const std::string& file, const char* id) {
  size_t at = 12;
  while (at + 8 <= file.size()) {
    const uint32_t size = U32(file, at + 4);
    if (file.compare(at, 4, id) == 0) return {at + 8, size, true};
    at += 8 + size + (size & 1);
  }
  return {};
}

class SoundsTest : public testing::TestWithParam<const char*> {};

TEST_P(SoundsTest, IsShortCleanPcmAt22050Hz) {
  const std::string file = ReadTestFile(std::string(POKER_BUILD_DIR) + "/Data/Sounds/" + GetParam());
  ASSERT_GE(file.size(), 12u) << "missing or truncated";
  ASSERT_EQ(file.substr(0, 4), "RIFF");
  ASSERT_EQ(file.substr(8, 4), "WAVE");
  EXPECT_LE(size_t(U32(file, 4)) + 8, file.size());

  const Chunk fmt = FindChunk(file, "fmt ");
  ASSERT_TRUE(fmt.found);
  ASSERT_GE(fmt.size, 16u);
  ASSERT_LE(fmt.offset + fmt.size, file.size());
  const uint16_t tag = U16(file, fmt.offset), channels = U16(file, fmt.offset + 2);
  const uint32_t rate = U32(file, fmt.offset + 4), byteRate = U32(file, fmt.offset + 8);
  const uint16_t blockAlign = U16(file, fmt.offset + 12), bits = U16(file, fmt.offset + 14);
  EXPECT_EQ(tag, 1);
  ASSERT_TRUE(channels == 1 || channels == 2);
  EXPECT_EQ(rate, 22050u);
  ASSERT_EQ(bits, 16);
  EXPECT_EQ(blockAlign, channels * 2);
  EXPECT_EQ(byteRate, rate * blockAlign);

  const Chunk data = FindChunk(file, "data");
  ASSERT_TRUE(data.found);
  ASSERT_GT(data.size, 0u);
  ASSERT_LE(data.offset + data.size, file.size());
  ASSERT_EQ(data.size % blockAlign, 0u);
  const size_t count = data.size / 2;
  const double seconds = double(data.size) / byteRate;
  EXPECT_GE(seconds, 0.1);
  EXPECT_LE(seconds, 1.5);

  int peak = 0;
  for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int(int16_t(U16(file, data.offset + 2 * i)))));
  EXPECT_LT(peak, 32767) << "clipped";
  EXPECT_GT(peak, 3000) << "nearly silent";
  // Faded in and out: the first and last few milliseconds are close to silence, so no click.
  for (size_t i : {size_t(0), size_t(1), count - 2, count - 1})
    EXPECT_LT(std::abs(int(int16_t(U16(file, data.offset + 2 * i)))), 300) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundsTest,
                         testing::Values("click.wav", "deal1.wav", "deal2.wav", "check.wav", "call.wav", "bet.wav",
                                         "raise.wav", "allin.wav", "fold.wav", "getmoney.wav", "win.wav", "lose.wav"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
