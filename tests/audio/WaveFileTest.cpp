#include "audio/WaveFile.h"

#include <gtest/gtest.h>

#include <vector>

#include "WaveBytes.h"
#include "support/TempDir.h"

using namespace wavebytes;

namespace {

const std::string Fmt16 = Chunk("fmt ", FormatBlock(1, 2, 22050, 16));
const std::string Data4 = Chunk("data", std::string("\x01\x02\x03\x04", 4));

bool ParseInto(WaveFile& wave, const std::string& bytes) {
  bool ok = wave.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  EXPECT_EQ(ok, wave.IsOpen());
  return ok;
}

bool Parses(const std::string& bytes) {
  WaveFile wave;
  return ParseInto(wave, bytes);
}

struct ParseCase {
  const char* name;
  std::string bytes;
  bool parses;
};

std::string WithRiffSize(std::string bytes, uint32_t size) { return bytes.replace(4, 4, U32(size)); }

TEST(WaveFileTest, AcceptsOnlyWellFormedFiles) {
  const std::vector<ParseCase> cases = {
      {"plain PCM", Riff(Fmt16 + Data4), true},
      {"data before fmt", Riff(Data4 + Fmt16), true},
      {"odd chunk with its pad byte before fmt", Riff(Chunk("LIST", "abc") + Fmt16 + Data4), true},
      {"trailing bytes after the RIFF chunk", Riff(Fmt16 + Data4) + "junk", true},
      {"empty buffer", "", false},
      {"only a RIFF header", "RIFF", false},
      {"no RIFF", "RIFX" + Riff(Fmt16 + Data4).substr(4), false},
      {"no WAVE", Riff(Fmt16 + Data4, "AVI "), false},
      {"fmt shorter than 16 bytes", Riff(Chunk("fmt ", FormatBlock(1, 2, 22050, 16).substr(0, 15)) + Data4), false},
      {"no fmt", Riff(Data4), false},
      {"no data", Riff(Fmt16), false},
      {"data size 0", Riff(Fmt16 + Chunk("data", "")), false},
      {"RIFF size past the end", WithRiffSize(Riff(Fmt16 + Data4), 1000), false},
      {"chunk before fmt past the end", Riff("LIST" + U32(1000) + "xx" + Fmt16 + Data4), false},
      {"data size past the end", Riff(Fmt16 + "data" + U32(5) + "\x01\x02\x03\x04"), false},
      {"data outside the RIFF chunk", WithRiffSize(Riff(Fmt16 + Data4), uint32_t(4 + Fmt16.size())), false},
      {"extra format bytes past the fmt chunk",
       Riff(Chunk("fmt ", FormatBlock(3, 2, 22050, 32) + U16(4) + "ab") + Data4), false},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(Parses(c.bytes), c.parses) << c.name;
}

TEST(WaveFileTest, ReadsTheFormatAndFindsTheData) {
  std::string bytes = Riff(Chunk("LIST", "abc") + Chunk("fmt ", FormatBlock(1, 1, 11025, 8)) + Data4);
  WaveFile wave;
  ASSERT_TRUE(wave.Parse(std::vector<uint8_t>(bytes.begin(), bytes.end())));
  const WaveFormat& f = wave.Format();
  EXPECT_EQ(f.formatTag, 1);
  EXPECT_EQ(f.channels, 1);
  EXPECT_EQ(f.samplesPerSec, 11025u);
  EXPECT_EQ(f.avgBytesPerSec, 11025u);
  EXPECT_EQ(f.blockAlign, 1);
  EXPECT_EQ(f.bitsPerSample, 8);
  EXPECT_TRUE(f.extra.empty());
  EXPECT_EQ(wave.DataSize(), 4u);
  EXPECT_EQ(wave.DataOffset(), bytes.size() - 4);
}

TEST(WaveFileTest, ExtraFormatBytesBelongToNonPcmTagsOnly) {
  // Float: the extra-size field and its bytes are part of the format block.
  WaveFile floatWave;
  ASSERT_TRUE(ParseInto(floatWave, Riff(Chunk("fmt ", FormatBlock(3, 2, 22050, 32) + U16(3) + "xyz") + Data4)));
  EXPECT_EQ(floatWave.Format().extra, (std::vector<uint8_t>{'x', 'y', 'z'}));
  EXPECT_EQ(floatWave.Format().SampleTag(), WaveFormat::FloatTag);

  // PCM: whatever follows the 16 bytes is not format.
  WaveFile pcmWave;
  ASSERT_TRUE(ParseInto(pcmWave, Riff(Chunk("fmt ", FormatBlock(1, 2, 22050, 16) + U16(3) + "xyz") + Data4)));
  EXPECT_TRUE(pcmWave.Format().extra.empty());

  // Extensible: the sample coding is the sub-format GUID's leading tag.
  std::string guid = U16(3) + std::string(14, '\0');
  std::string extensible = U16(32) + U32(3) + guid;
  WaveFile extWave;
  ASSERT_TRUE(ParseInto(
      extWave,
      Riff(Chunk("fmt ", FormatBlock(0xFFFE, 2, 22050, 32) + U16(uint16_t(extensible.size())) + extensible) + Data4)));
  EXPECT_EQ(extWave.Format().SampleTag(), WaveFormat::FloatTag);
}

TEST(WaveFileTest, ReadPadsShortDataWithTheFormatsSilence) {
  struct Case {
    uint16_t bits;
    uint8_t silence;
  };
  for (Case c : {Case{8, 128}, Case{16, 0}}) {
    WaveFile wave;
    ASSERT_TRUE(ParseInto(wave, Riff(Chunk("fmt ", FormatBlock(1, 1, 8000, c.bits)) + Data4)));
    std::vector<uint8_t> out(7, 0x55);
    EXPECT_EQ(wave.Read(out.data(), out.size()), 4u);
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3, 4, c.silence, c.silence, c.silence})) << c.bits;
  }
}

TEST(WaveFileTest, OpenReadsTheFileFromDisk) {
  ScopedTempDir dir;
  ASSERT_TRUE(WriteTestFile("a.wav", PcmWave(2, 22050, 16, 0.01)));
  WaveFile wave;
  EXPECT_TRUE(wave.Open("a.wav"));
  EXPECT_EQ(wave.DataSize(), 220u * 4);
  EXPECT_FALSE(wave.Open("missing.wav"));
  EXPECT_FALSE(wave.IsOpen());
}

}  // namespace
