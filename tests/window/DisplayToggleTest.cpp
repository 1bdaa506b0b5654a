// The display toggle of the options panel, as a player uses it on the virtual X server: the real
// program (a copy of the build's, with the build's Data beside it) starts in a window; each tick
// of "Windowed" ends it and starts a new copy in the other mode. Twice each way, and every time
// exactly one window of the game is on the display, owned by a new, running copy, in the mode
// asked for; the copy before it has ended.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/GameFolders.h"
#include "gfx/BitmapFont.h"
#include "gfx/NullRenderBackend.h"
#include "gfx/RenderBackend.h"
#include "menus/OptionsMenu.h"
#include "platform/PictureFit.h"
#include "profile/ProfileStore.h"
#include "support/TempDir.h"
#include "text/TextTable.h"

extern char** environ;

namespace {

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    if (end > start) lines.push_back(text.substr(start, end - start));
  return lines;
}

bool Alive(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const size_t paren = line.rfind(')');
  return paren != std::string::npos && paren + 2 < line.size() && line[paren + 2] != 'Z';
}

// The game's windows on the display (visible, titled "Poker"), waiting up to `seconds` for one.
std::vector<std::string> GameWindows(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    std::vector<std::string> windows = Lines(Shell("xdotool search --onlyvisible --name '^Poker$' 2>/dev/null"));
    if (!windows.empty() || std::chrono::steady_clock::now() >= until) return windows;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

// Where the logical point lies in the window, as the game fits its picture into it.
void Click(const std::string& window, int logicalX, int logicalY) {
  const std::vector<std::string> size = Lines(Shell("xdotool getwindowgeometry --shell " + window));
  int width = 1024, height = 768;
  for (const std::string& line : size) {
    if (line.rfind("WIDTH=", 0) == 0) width = std::stoi(line.substr(6));
    if (line.rfind("HEIGHT=", 0) == 0) height = std::stoi(line.substr(7));
  }
  const PictureRect picture = FitPicture(width, height, 1024, 768);
  const int x = picture.x + int((logicalX + 0.5) * picture.width / 1024);
  const int y = picture.y + int((logicalY + 0.5) * picture.height / 768);
  Shell("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

// The middle of the "Windowed" box of the options panel in English, as the game lays it out.
void WindowedBox(int& x, int& y) {
  NullRenderBackend backend;
  SetRenderer(&backend);
  LoadFonts();
  TheTextTable().Clear();
  TheTextTable().Load("Data/Text/ENG/text.dat");
  {
    OptionsMenu panel;
    const ScreenButton& box = panel.Buttons.Button("Windowed");
    x = (box.x + box.right) / 2;
    y = (box.y + box.bottom) / 2;
  }
  TheTextTable().Clear();
  SetRenderer(nullptr);
}

TEST(DisplayToggle, TwiceEachWayEndsInOneWindowOfANewCopyEveryTime) {
  ScopedTempDir work;
  work.LinkBuildData();
  namespace fs = std::filesystem;
  const std::string program = work.Path() + "/poker";
  fs::copy_file(std::string(POKER_BUILD_DIR) + "/poker", program);
  SetWritableFolder(work.Path());
  ResetProfileStore();
  ASSERT_TRUE(CreateProfile("Tess"));
  ResetProfileStore();
  SetWritableFolder("");
  int boxX = 0, boxY = 0;
  WindowedBox(boxX, boxY);

  std::string language = "--language=eng";
  char* argv[] = {const_cast<char*>(program.c_str()), language.data(), nullptr};
  pid_t first = -1;
  ASSERT_EQ(posix_spawn(&first, program.c_str(), nullptr, nullptr, argv, environ), 0);
  long pid = first;
  bool fullScreen = false;
  for (int toggle = 0; toggle <= 4; ++toggle) {
    SCOPED_TRACE("after " + std::to_string(toggle) + " toggles");
    std::vector<std::string> windows = GameWindows(60);
    // A copy that is still going away may show its window a moment longer.
    for (int i = 0; i < 50 && windows.size() > 1; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      windows = GameWindows(1);
    }
    ASSERT_EQ(windows.size(), 1u) << "windows of the game on the display";
    const long owner = std::atol(Shell("xdotool getwindowpid " + windows[0]).c_str());
    ASSERT_GT(owner, 0);
    if (toggle > 0) {
      EXPECT_NE(owner, pid) << "a new copy owns the window";
    }
    EXPECT_TRUE(Alive(owner));
    pid = owner;
    const std::vector<std::string> geometry = Lines(Shell("xdotool getwindowgeometry --shell " + windows[0]));
    const bool wholeScreen = std::find(geometry.begin(), geometry.end(), "WIDTH=1280") != geometry.end();
    EXPECT_EQ(wholeScreen, fullScreen) << "the window is in the mode asked for";
    if (toggle == 4) break;
    // The main menu, then its "Options" tab, then the box; again while the copy keeps running.
    for (int attempt = 0; attempt < 20 && Alive(pid); ++attempt) {
      Click(windows[0], 852, 397);
      std::this_thread::sleep_for(std::chrono::milliseconds(700));
      if (!Alive(pid)) break;
      Click(windows[0], boxX, boxY);
      for (int wait = 0; wait < 30 && Alive(pid); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_FALSE(Alive(pid)) << "the copy did not end on the toggle";
    if (pid == first) waitpid(first, nullptr, 0);
    fullScreen = !fullScreen;
  }
  kill(pid_t(pid), SIGTERM);
  for (int wait = 0; wait < 100 && Alive(pid); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(Alive(pid));
}

}  // namespace
