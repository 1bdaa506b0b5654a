// Decodes the generated menu music with LAME's decoder: its length, that it is audible all the
// way through, and the info frame at its start that lets a player loop it without a gap.
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

struct Decoded {
  int sampleRate = 0, channels = 0;
  std::vector<short> left, right;
};

Decoded Decode(const std::string& mp3) {
  Decoded out;
  hip_t hip = hip_decode_init();
  std::vector<short> l(1 << 16), r(1 << 16);
  mp3data_struct info{};
  auto take = [&](int n) {
    out.left.insert(out.left.end(), l.begin(), l.begin() + n);
    out.right.insert(out.right.end(), r.begin(), r.begin() + n);
  };
  constexpr size_t Step = 4096;
  for (size_t at = 0; at < mp3.size(); at += Step) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(mp3.data() + at));
    int n = hip_decode_headers(hip, bytes, std::min(Step, mp3.size() - at), l.data(), r.data(), &info);
    // The decoder hands out one frame per call; drain it before feeding more.
    while (n > 0) {
      take(n);
      n = hip_decode_headers(hip, nullptr, 0, l.data(), r.data(), &info);
    }
  }
  hip_decode_exit(hip);
  out.sampleRate = info.samplerate;
  out.channels = info.stereo;
  return out;
}

double RmsDb(const std::vector<short>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return 10 * std::log10(sum / double(to - from) / (32768.0 * 32768.0) + 1e-20);
}

TEST(MusicTest, TrackIsAMinuteOfAudibleStereoWithAnInfoFrame) {
  const std::string mp3 = ReadTestFile(std::string(POKER_BUILD_DIR) + "/Data/Music/Track1.mp3");
  ASSERT_GT(mp3.size(), 4096u);
  // The first frame is LAME's info frame ("Info" for constant, "Xing" for variable bit rate).
  ASSERT_EQ(uint8_t(mp3[0]), 0xFF) << "the file must start with a frame, not a tag";
  const std::string head = mp3.substr(0, 200);
  EXPECT_TRUE(head.find("Xing") != std::string::npos || head.find("Info") != std::string::npos);
  EXPECT_NE(head.find("LAME"), std::string::npos);

  const Decoded music = Decode(mp3);
  ASSERT_TRUE(music.sampleRate == 22050 || music.sampleRate == 44100) << music.sampleRate;
  EXPECT_EQ(music.channels, 2);
  const double seconds = double(music.left.size()) / music.sampleRate;
  EXPECT_GE(seconds, 50.0);
  EXPECT_LE(seconds, 75.0);
  // Every five seconds carry music, and the two channels differ (it is really stereo).
  const size_t window = size_t(5 * music.sampleRate);
  for (size_t from = 0; from + window <= music.left.size(); from += window) {
    EXPECT_GT(RmsDb(music.left, from, from + window), -35.0) << "quiet at " << from / music.sampleRate << " s";
    EXPECT_GT(RmsDb(music.right, from, from + window), -35.0) << "quiet at " << from / music.sampleRate << " s";
  }
  size_t differing = 0;
  for (size_t i = 0; i < music.left.size(); ++i) differing += music.left[i] != music.right[i];
  EXPECT_GT(differing, music.left.size() / 2);
}

}  // namespace
