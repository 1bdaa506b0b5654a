#include "settings/GameOptions.h"

#include <vector>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "base/Files.h"
#include "base/Log.h"
#include "platform/AppWindow.h"

namespace {
const char* const OptionsFileName = "options.ini";
}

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
  if (!ReadWholeFile(OptionsFileName, bytes)) {
    Log::Write("Can't Load option.ini");
    return;
  }
  GameOptions options = DecodeOptions(bytes.data(), int(bytes.size() < 3 ? bytes.size() : 3));
  SetMusicOn(options.MusicOn);
  SetSoundOn(options.SoundOn);
  AppWindow window = GetAppWindow();
  window.fullScreen = options.fullScreen;
  SetAppWindow(window);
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
  EncodeOptions(CurrentOptions(), bytes);
  if (!WriteFileAtomic(OptionsFileName, std::vector<uint8_t>(bytes, bytes + 3))) Log::Warning("Can't Save options.ini");
}
