#pragma once
// The three settings kept between runs in "options.ini" (three bytes in the writable folder of
// base/GameFolders.h: music, sound, full screen; 1 or 0 written, any non-zero byte read as true, a missing byte at the
// end of a short file read as true). The flags themselves live with what they govern: music and
// sound in the audio module, full screen in the AppWindow record.
#include <optional>

struct GameOptions {
  bool MusicOn = true;
  bool SoundOn = true;
  bool fullScreen = false;
};

// Reads "options.ini" into the flags; a missing file logs "Can't Load option.ini" and keeps the
// built-in values.
void LoadOptions();

// Writes the flags to "options.ini", replacing the file atomically; a failure logs
// "Can't Save options.ini" and leaves the old file.
void SaveOptions();

// A display mode for this run only (the command line's --windowed and --fullscreen), set before
// LoadOptions: LoadOptions puts it into the AppWindow record in place of the file's choice, and
// SaveOptions keeps writing the player's own choice as long as the run's mode is the forced one (a
// change in the options screen is the player's choice again and is written). std::nullopt goes
// back to the player's choice.
void UseFullScreenForThisRun(std::optional<bool> fullScreen);

// The current values of the three flags.
GameOptions CurrentOptions();

// The file's three bytes decoded and encoded (for tests and the two functions above).
GameOptions DecodeOptions(const unsigned char* bytes, int count);
void EncodeOptions(const GameOptions& options, unsigned char out[3]);
