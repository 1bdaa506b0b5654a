#include "app/Application.h"
#include "app/ScreenFactory.h"
#include "platform/AppWindow.h"
#include "platform/Process.h"
#include "profile/ProfileStore.h"
#include "support/TempDir.h"
#include "text/TextTable.h"
#include "ui/Screen.h"
#include "ui/ScreenRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every call the main loop makes on a screen, in order, as "<name>.<call>".
std::vector<std::string> Calls;

class RecordingScreen : public Screen {
 public:
  explicit RecordingScreen(std::string name) : name_(std::move(name)) { Calls.push_back(name_ + ".new"); }
  ~RecordingScreen() override { Calls.push_back(name_ + ".delete"); }
  void Draw() override { Calls.push_back(name_ + ".draw"); }
  int Update() override {
    Calls.push_back(name_ + ".update");
    return 1;
  }
  int HandleMessage(uint32_t message, MessageParam, MessageLong) override {
    Calls.push_back(name_ + ".message" + std::to_string(message));
    return 0;
  }
  void SaveBeforeExit() override { Calls.push_back(name_ + ".save"); }

 private:
  std::string name_;
};

class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScreenRequests();
    Calls.clear();
    Screens() = ScreenFactory{
        [] { return std::unique_ptr<Screen>(new RecordingScreen("menu")); },
        [] { return std::unique_ptr<Screen>(new RecordingScreen("help")); },
        [](GameKind kind) {
          return kind >= 0 && kind <= 2 ? std::unique_ptr<Screen>(new RecordingScreen("table" + std::to_string(kind)))
                                        : nullptr;
        },
        [] { return std::unique_ptr<Screen>(new RecordingScreen("replay")); }};
    TheProfileStore().params.kind = 1;
  }
  void TearDown() override {
    ResetScreenRequests();
    Screens() = DefaultScreenFactory();
  }
};

TEST_F(MainLoopTest, OneRequestPerFrameInTheirOrder) {
  CurrentScreen = Screens().mainMenu();
  Calls.clear();
  Requests().help = true;
  Requests().startTable = true;
  RunFrame();
  EXPECT_EQ(Calls, (std::vector<std::string>{"menu.delete", "table1.new", "table1.update", "table1.draw"}));
  EXPECT_TRUE(Requests().help) << "the other request waits for the next frame";

  Calls.clear();
  RunFrame();
  EXPECT_EQ(Calls, (std::vector<std::string>{"table1.delete", "help.new", "help.update", "help.draw"}));
  EXPECT_FALSE(Requests().help);
}

TEST_F(MainLoopTest, MainMenuRequestComesBeforeHelp) {
  Requests().help = true;
  Requests().mainMenu = true;
  RunFrame();
  EXPECT_EQ(Calls.front(), "menu.new");
  EXPECT_TRUE(Requests().help);
}

TEST_F(MainLoopTest, UnknownTableKindLeavesNoScreen) {
  CurrentScreen = Screens().mainMenu();
  Calls.clear();
  TheProfileStore().params.kind = 7;
  Requests().startTable = true;
  RunFrame();
  EXPECT_EQ(Calls, (std::vector<std::string>{"menu.delete"}));
  EXPECT_EQ(CurrentScreen, nullptr);
  RunFrame();
  EXPECT_EQ(Calls.size(), 1u) << "later frames only present";
}

TEST_F(MainLoopTest, RequestRaisedDuringUpdateIsHonouredNextFrame) {
  struct Asking : RecordingScreen {
    Asking() : RecordingScreen("asking") {}
    int Update() override {
      RecordingScreen::Update();
      Requests().help = true;
      return 1;
    }
  };
  CurrentScreen = std::make_unique<Asking>();
  Calls.clear();
  RunFrame();
  EXPECT_EQ(Calls, (std::vector<std::string>{"asking.update", "asking.draw"}));
  RunFrame();
  EXPECT_EQ(Calls[2], "asking.delete");
  EXPECT_EQ(Calls[3], "help.new");
}

TEST_F(MainLoopTest, CloseNeverReachesTheScreenAndStopsTheLoop) {
  CurrentScreen = Screens().mainMenu();
  Calls.clear();
  WindowProc(Msg::KeyDown, 32, 0);
  WindowProc(Msg::Close, 0, 0);
  EXPECT_TRUE(IsStopRequested());
  for (const std::string& call : Calls) EXPECT_EQ(call.find("message16"), std::string::npos) << call;
  EXPECT_EQ(Calls.front(), "menu.message256");
}

// A closed window and a termination signal end the program without leaving the screen the usual
// way: the screen saves first, and the loop stops after the pass.
TEST_F(MainLoopTest, CloseAndTerminationSignalsSaveTheScreenAndStop) {
  for (bool signal : {false, true}) {
    SCOPED_TRACE(signal ? "signal" : "close");
    ResetScreenRequests();
    Calls.clear();
    CurrentScreen = Screens().table(1);
    if (signal) {
      SetStopSignalCaught(true);
      MainLoopPass();
      SetStopSignalCaught(false);
    } else {
      WindowProc(Msg::Close, 0, 0);
    }
    EXPECT_TRUE(IsStopRequested());
    ASSERT_GE(Calls.size(), 2u);
    EXPECT_EQ(Calls[1], "table1.save");
    EXPECT_EQ(std::count(Calls.begin(), Calls.end(), "table1.update"), 0) << "no frame runs after the signal";
  }
}

TEST_F(MainLoopTest, DestroyAndCloseDeleteTheScreenBeforeForwarding) {
  CurrentScreen = Screens().mainMenu();
  Calls.clear();
  DispatchToScreen(Msg::Destroy, 0, 0);
  EXPECT_EQ(Calls, (std::vector<std::string>{"menu.delete"}));
  EXPECT_EQ(CurrentScreen, nullptr);
}

TEST_F(MainLoopTest, StopBeforeStartGameLoadsNothing) {
  TheTextTable().Clear();
  RequestStop(true);
  StartGame();
  EXPECT_EQ(CurrentScreen, nullptr);
  EXPECT_TRUE(Calls.empty());
  EXPECT_EQ(TheTextTable().Size(), 0u);
}

// The command line's --language picks the text folder for the run.
TEST_F(MainLoopTest, TextLanguageChoosesTheTextFolder) {
  ScopedTempDir dir;
  std::filesystem::create_directories("Data/Text/RUS");
  std::filesystem::create_directories("Data/Text/ENG");
  WriteTestFile("Data/Text/RUS/text.dat", "Word\t20\tslovo\n");
  WriteTestFile("Data/Text/ENG/text.dat", "Word\t20\tword\n");
  const int buildLanguage = TextLanguage;
  for (auto [language, expected] : {std::pair{0, "slovo"}, std::pair{1, "word"}}) {
    TextLanguage = language;
    TheTextTable().Clear();
    RequestStop(false);
    StartGame();
    EXPECT_EQ(TheTextTable().GetText("Word"), expected) << language;
    CurrentScreen.reset();
  }
  TextLanguage = buildLanguage;
  TheTextTable().Clear();
}

TEST(MouseMappingTest, ClientPositionsScaleToTheLogicalScreen) {
  struct Case {
    int clientWidth, clientHeight, x, y, mouseX, mouseY;
  } cases[] = {
      {1024, 768, 100, 50, 100, 50},
      {512, 384, 100, 50, 200, 100},
      {2048, 1536, 3, -1, 1, 0},  // halves truncated towards zero
      {1280, 960, 1279, 959, 1023, 767},
      // 16:9: the picture is 960 by 720 between bars of 160 on either side.
      {1280, 720, 160, 0, 0, 0},
      {1280, 720, 640, 360, 512, 384},
      {1280, 720, 100, 300, 0, 320},     // on the left bar: the picture's left edge
      {1280, 720, 1279, 719, 1023, 766},  // on the right bar
      // A wide window keeps the aspect too: a picture of 667 by 500 from x 166.
      {1000, 500, 600, 100, 666, 153},
      // A tall one: 800 by 600 between bars of 200 above and below.
      {800, 1000, 400, 150, 512, 0},
      {800, 1000, 400, 500, 512, 384},
      {800, 1000, 400, 900, 512, 767},
  };
  for (const Case& c : cases) {
    int16_t mx = -5, my = -5;
    MapMouseToLogical(c.clientWidth, c.clientHeight, c.x, c.y, mx, my);
    EXPECT_EQ(mx, c.mouseX) << c.clientWidth << "x" << c.clientHeight << " at " << c.x << "," << c.y;
    EXPECT_EQ(my, c.mouseY) << c.clientWidth << "x" << c.clientHeight << " at " << c.x << "," << c.y;
  }
}

}  // namespace
