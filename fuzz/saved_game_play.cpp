// A saved game from outside data, continued and played: the profile file is read, a table of its
// kind is built from it the way a saved game is continued, and it is played and drawn for a while
// on the null renderer without sound, a scripted human pressing "Deal" and "Call". Whatever the
// bytes, nothing crashes, and a table never stands still: within FreezeFrames frames of game time
// its hand moves on (phase, turn, round counters, betting) or its game ends.
//
// The first byte chooses what the rest is: 0 a whole profile file; 1 the saved table section behind
// a valid header; 2 to 4 damage to the saved game of a real table in the middle of a hand
// (Texas Hold'em, Omaha with eight seats, Seven Card Stud), as triples of a 16-bit offset and a
// byte, which reach the checks of every field far more often than random files do.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "base/ByteStream.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "profile/ProfileStore.h"
#include "table/TheGame.h"
#include "ui/ScreenRequests.h"

namespace {

constexpr double FrameSeconds = 1.0;
constexpr int PlayFrames = 120;
constexpr int EnoughSteps = 3;
// Longer than any wait of the game: a card's delay of up to a minute, then its move and turn.
constexpr int FreezeFrames = 90;

std::filesystem::path& ScratchFolder() {
  static std::filesystem::path folder;
  return folder;
}

void RemoveScratchFolder() {
  std::error_code error;
  std::filesystem::remove_all(ScratchFolder(), error);
}

// A path given on the command line, made absolute before the working folder changes.
std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

// "-flag=path" with its path made absolute, for the flags that name files.
std::string AbsoluteFlag(const std::string& arg) {
  for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-seed_inputs="}) {
    const std::string prefix = flag;
    if (arg.compare(0, prefix.size(), prefix) != 0) continue;
    // An artifact prefix may end in the start of a file name; it stays as it is.
    const std::string value = arg.substr(prefix.size());
    return prefix + (value.empty() ? value : Absolute(value));
  }
  return arg;
}

}  // namespace

// The table saves its game as it plays; it must do so in a scratch folder, never in the one the
// fuzzer runs in. The paths of the command line (corpus folders, inputs, artifacts) are made
// absolute first, so the fuzzer still finds them.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  for (int i = 0; i < *argc; ++i) {
    const std::string arg = (*argv)[i];
    args.push_back(i == 0 || arg.empty() ? arg : arg[0] == '-' ? AbsoluteFlag(arg) : Absolute(arg));
  }
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  *argv = pointers.data();

  namespace fs = std::filesystem;
  std::error_code error;
  ScratchFolder() = fs::temp_directory_path(error) / ("poker_fuzz_saved_game_" + std::to_string(::getpid()));
  fs::create_directories(ScratchFolder(), error);
  fs::current_path(ScratchFolder(), error);
  if (error) __builtin_trap();
  std::atexit(RemoveScratchFolder);
  return 0;
}

namespace {

ManualClock& TheClock() {
  static ManualClock clock;
  static ScopedClock scoped(clock);
  return clock;
}

void PressLikeAUser(TheGame& game) {
  ButtonPanel& buttons = game.Buttons;
  if (buttons.IsEnabled("Deal") && buttons.Button("Deal").visible)
    buttons.Press("Deal");
  else if (buttons.IsEnabled("Call"))
    buttons.Press("Call");
}

auto Progress(const TableState& t) {
  return std::make_tuple(t.phase, t.current, t.passes, t.raises, t.bettingOpen, t.result, t.handsAtStake);
}

std::vector<uint8_t> ProfileBytes(const ProfileStore& store) {
  ByteWriter out;
  WriteProfileData(out, store);
  return out.Data();
}

// A game of the kind played until its first betting round opens, the cards still flying.
std::vector<uint8_t> RealSavedGame(GameKind kind, int players, int32_t betType) {
  ResetProfileStore();
  SeedRandom(7);
  ProfileStore& store = TheProfileStore();
  store.params.kind = kind;
  store.params.playersIndex = players - 2;
  store.params.betType = betType;
  std::unique_ptr<Screen> screen = MakeTableScreen(kind);
  TheGame& game = static_cast<TheGame&>(*screen);
  for (int frame = 0; frame < 1000 && !game.table.bettingOpen; ++frame) {
    PressLikeAUser(game);
    TheClock().Advance(0.3);
    game.Update();
  }
  store.savedGame = true;
  store.savedTable = game.table;
  std::vector<uint8_t> bytes = ProfileBytes(store);
  ResetProfileStore();
  return bytes;
}

const std::vector<uint8_t>& RealGame(int which) {
  static const std::vector<uint8_t> games[3] = {RealSavedGame(HoldemKind, 3, 0), RealSavedGame(OmahaKind, 8, 1),
                                                RealSavedGame(StudKind, 5, 0)};
  return games[which];
}

const std::vector<uint8_t>& ValidHeader() {
  static const std::vector<uint8_t> header = [] {
    ProfileStore store;
    std::vector<uint8_t> bytes = ProfileBytes(store);
    bytes.back() = 1;
    return bytes;
  }();
  return header;
}

std::vector<uint8_t> InputFile(const uint8_t* data, size_t size) {
  const uint8_t mode = data[0] % 5;
  std::vector<uint8_t> bytes;
  if (mode == 1) bytes = ValidHeader();
  if (mode <= 1) {
    bytes.insert(bytes.end(), data + 1, data + size);
    return bytes;
  }
  bytes = RealGame(mode - 2);
  // Offsets count from the saved table section, where the damage matters.
  const size_t section = ValidHeader().size();
  for (size_t i = 1; i + 3 <= size; i += 3) {
    const size_t offset = section + (size_t(data[i]) | size_t(data[i + 1]) << 8);
    if (offset < bytes.size()) bytes[offset] = data[i + 2];
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ManualClock& clock = TheClock();
  if (size == 0) return 0;
  const std::vector<uint8_t> bytes = InputFile(data, size);
  ResetProfileStore();
  ByteReader in(bytes);
  ReadProfileData(in, TheProfileStore());
  if (!TheProfileStore().savedGame) return 0;

  SeedRandom(size);
  std::unique_ptr<Screen> screen = MakeTableScreen(TheProfileStore().params.kind);
  if (!screen) __builtin_trap();  // the kind of a kept game is always one of the three
  TheGame& game = static_cast<TheGame&>(*screen);
  auto last = Progress(game.table);
  int still = 0;
  int steps = 0;  // of the hand flow; a few show that the table plays on
  for (int frame = 0; frame < PlayFrames && steps < EnoughSteps && game.table.result == GameRunning; ++frame) {
    const int32_t phase = game.table.phase;
    PressLikeAUser(game);
    clock.Advance(FrameSeconds);
    game.Update();
    game.Draw();
    const auto now = Progress(game.table);
    still = now == last ? still + 1 : 0;
    last = now;
    if (still > FreezeFrames) __builtin_trap();
    steps += game.table.phase != phase;
  }
  ResetScreenRequests();
  ResetProfileStore();
  return 0;
}
