#include "platform/AppWindow.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "settings/GameOptions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct Flags {
  bool music, sound, fullScreen;
};

Flags LoadFrom(const std::string* bytes) {
  SetMusicOn(true);
  SetSoundOn(true);
  SetAppWindow(AppWindow{});
  if (bytes) WriteTestFile("options.ini", *bytes);
  LoadOptions();
  return {IsMusicOn(), IsSoundOn(), GetAppWindow().fullScreen};
}

TEST(GameOptionsTest, MissingFileKeepsDefaultsAndSaveWritesThem) {
  ScopedTempDir dir;
  Flags f = LoadFrom(nullptr);
  EXPECT_TRUE(f.music);
  EXPECT_TRUE(f.sound);
  EXPECT_FALSE(f.fullScreen);
  SaveOptions();
  EXPECT_EQ(ReadTestFile("options.ini"), std::string("\x01\x01\x00", 3));
}

TEST(GameOptionsTest, MissingBytesReadAsTrue) {
  ScopedTempDir dir;
  std::string one("\x00", 1);
  Flags f = LoadFrom(&one);
  EXPECT_FALSE(f.music);
  EXPECT_TRUE(f.sound);
  EXPECT_TRUE(f.fullScreen);
}

TEST(GameOptionsTest, AnyNonZeroByteIsTrueAndSavingNormalises) {
  ScopedTempDir dir;
  std::string bytes("\x02\x00\x07", 3);
  Flags f = LoadFrom(&bytes);
  EXPECT_TRUE(f.music);
  EXPECT_FALSE(f.sound);
  EXPECT_TRUE(f.fullScreen);
  SaveOptions();
  EXPECT_EQ(ReadTestFile("options.ini"), std::string("\x01\x00\x01", 3));
  SetAppWindow(AppWindow{});
  SetMusicOn(true);
  SetSoundOn(true);
}

TEST(GameOptionsTest, FailedSaveLeavesTheOldFile) {
  ScopedTempDir dir;
  WriteTestFile("options.ini", std::string("\x00\x00\x00", 3));
  BlockNextTemporary("options.ini");  // the temporary file cannot be made
  SaveOptions();
  EXPECT_EQ(ReadTestFile("options.ini"), std::string("\x00\x00\x00", 3));
}

}  // namespace
