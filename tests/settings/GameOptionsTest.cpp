#include "platform/AppWindow.h"
#include "audio/Music.h"
#include "audio/Sound.h"
#include "settings/GameOptions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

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

// --windowed and --fullscreen hold for the run only: the file keeps the player's choice unless he
// changes the display mode in the options screen (a flip of the flag, as that screen does).
TEST(GameOptionsTest, ADisplayModeForThisRunIsNotSaved) {
  struct Case {
    const char* file;  // the third byte of options.ini, or null for no file
    std::optional<bool> forced;
    bool toggled;
    bool runFullScreen;
    char saved;
  } cases[] = {
      {"\x00", true, false, true, 0},   {"\x01", false, false, false, 1}, {nullptr, true, false, true, 0},
      {"\x00", true, true, true, 0},    {"\x01", true, true, true, 0},   {"\x00", false, true, false, 1},
      {"\x01", std::nullopt, false, true, 1},
  };
  for (const Case& c : cases) {
    ScopedTempDir dir;
    std::string bytes = c.file ? std::string("\x01\x01", 2) + std::string(c.file, 1) : "";
    UseFullScreenForThisRun(c.forced);
    Flags f = LoadFrom(c.file ? &bytes : nullptr);
    EXPECT_EQ(f.fullScreen, c.runFullScreen) << (c.file ? int(c.file[0]) : -1) << " forced " << c.forced.value_or(-1);
    if (c.toggled) {
      AppWindow window = GetAppWindow();
      window.fullScreen = !window.fullScreen;
      SetAppWindow(window);
    }
    SaveOptions();
    EXPECT_EQ(ReadTestFile("options.ini"), std::string("\x01\x01", 2) + std::string(1, c.saved))
        << (c.file ? int(c.file[0]) : -1) << " forced " << c.forced.value_or(-1) << " toggled " << c.toggled;
  }
  UseFullScreenForThisRun(std::nullopt);
  SetAppWindow(AppWindow{});
}

}  // namespace
