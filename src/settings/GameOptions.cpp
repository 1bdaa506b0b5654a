#include "settings/GameOptions.h"

#include <vector>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "base/Files.h"
#include "base/GameFolders.h"
#include "base/Log.h"
#include "platform/AppWindow.h"

namespace {
const char* const OptionsFileName = "options.ini";

struct RunDisplayMode {
  bool forced = false;
  bool fullScreen = false;        // the mode of this run
  bool playerFullScreen = false;  // what the player chose, as read from the file
} RunMode;
}  // namespace

void UseFullScreenForThisRun(std::optional<bool> fullScreen) {
  RunMode.forced = fullScreen.has_value();
  RunMode.fullScreen = fullScreen.value_or(false);
}

namespace {
void SetFullScreenFlag(bool playerChoice) {
  RunMode.playerFullScreen = playerChoice;
  AppWindow window = GetAppWindow();
  window.fullScreen = RunMode.forced ? RunMode.fullScreen : playerChoice;
  SetAppWindow(window);
}
}  // namespace

GameOptions DecodeOptions(const unsigned char* bytes, int count) {
  // A byte past the end reads as the end-of-file value, which is not 0.
  auto flag = [&](int i) { return i >= count || bytes[i] != 0; };
  GameOptions options;
  options.MusicOn = flag(0);
  options.SoundOn = flag(1);
  options.fullScreen = flag(2);
  return options;
}

void EncodeOptions(const GameOptions& options, unsigned char out[3]) {
  out[0] = options.MusicOn ? 1 : 0;
  out[1] = options.SoundOn ? 1 : 0;
  out[2] = options.fullScreen ? 1 : 0;
}

void LoadOptions() {
  std::vector<uint8_t> bytes;
  // Three bytes; anything over a kilobyte is not the game's file.
  if (!ReadGameFile(WritablePath(OptionsFileName), bytes, 1024)) {
    Log::Write("Can't Load option.ini");
    if (RunMode.forced) SetFullScreenFlag(GetAppWindow().fullScreen);
    return;
  }
  GameOptions options = DecodeOptions(bytes.data(), int(bytes.size() < 3 ? bytes.size() : 3));
  SetMusicOn(options.MusicOn);
  SetSoundOn(options.SoundOn);
  SetFullScreenFlag(options.fullScreen);
}

GameOptions CurrentOptions() {
  GameOptions options;
  options.MusicOn = IsMusicOn();
  options.SoundOn = IsSoundOn();
  options.fullScreen = GetAppWindow().fullScreen;
  return options;
}

void SaveOptions() {
  unsigned char bytes[3];
  GameOptions options = CurrentOptions();
  if (RunMode.forced && options.fullScreen == RunMode.fullScreen) options.fullScreen = RunMode.playerFullScreen;
  EncodeOptions(options, bytes);
  if (!WriteFileAtomic(WritablePath(OptionsFileName), std::vector<uint8_t>(bytes, bytes + 3))) Log::Warning("Can't Save options.ini");
}
