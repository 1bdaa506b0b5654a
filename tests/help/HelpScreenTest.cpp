#include "help/Help.h"

#include <gtest/gtest.h>

#include <utility>

#include "audio/Music.h"
#include "gfx/NullRendererFixture.h"
#include "platform/AppWindow.h"
#include "profile/ProfileStore.h"
#include "text/TextTable.h"
#include "ui/ScreenRequests.h"

namespace {

struct MusicCalls {
  std::string loaded;
  int plays = 0;
  bool playing = false;
};

class RecordingMusic final : public MusicBackend {
 public:
  explicit RecordingMusic(MusicCalls& calls) : c_(calls) {}
  bool Load(const std::string& path) override {
    c_.loaded = path;
    return true;
  }
  void Unload() override { c_.playing = false; }
  bool Play() override {
    ++c_.plays;
    c_.playing = true;
    return true;
  }
  void Halt() override { c_.playing = false; }
  bool IsPlaying() override { return c_.playing; }
  bool TakeFinished() override { return false; }

 private:
  MusicCalls& c_;
};

// The hands topic has three pages, the Hold'em rules one; the other topics have no lines at all.
constexpr const char* Texts =
    "HandsHelpButton\t24\tHands\n"
    "NextPage\t24\tNext\n"
    "Page\t20\tPage\n"
    "HandsHelp\t20\tFirst page\n"
    "HandsHelp\t0\t<ENDOFPAGE>\n"
    "HandsHelp\t64\t<PAIR>\n"
    "HandsHelp\t0\t<ENDOFPAGE>\n"
    "HandsHelp\t20\tThird page\n"
    "HandsHelp\t0\t<ENDOFTEXT>\n"
    "RulesTexas\t20\tOne page only\n"
    "RulesTexas\t0\t<ENDOFTEXT>\n";

class HelpScreenTest : public NullRendererTest {
 protected:
  HelpScreenTest() {
    wasOn = TheMusicPlayer().IsMusicOn();
    TheMusicPlayer().SetMusicOn(true);
    TheMusicPlayer().SetBackend(std::make_unique<RecordingMusic>(music));
    ResetScreenRequests();
    ResetProfileStore();
    TheTextTable().Clear();
    TheTextTable().LoadFromMemory(Texts);
    help = std::make_unique<Help>();
  }
  ~HelpScreenTest() override {
    help.reset();
    TheMusicPlayer().SetBackend(nullptr);
    TheMusicPlayer().SetMusicOn(wasOn);
    TheTextTable().Clear();
    ResetScreenRequests();
  }
  // One frame as the main loop runs it, after a press of `button`.
  void Press(const std::string& button) {
    help->Buttons.Press(button);
    help->Update();
    help->Draw();
  }
  bool Enabled(const std::string& button) { return help->Buttons.IsEnabled(button); }
  uint32_t Color(const std::string& button) { return help->Buttons.Button(button).textColor; }

  MusicCalls music;
  bool wasOn = true;
  std::unique_ptr<Help> help;
};

TEST_F(HelpScreenTest, PagingStaysWithinTheTopic) {
  Press("NextPage");
  EXPECT_EQ(help->page, 0) << "before the first Draw the topic has no pages to go to";
  EXPECT_EQ(help->pageCount, 3);

  struct Step {
    const char* button;
    int page;
    bool nextEnabled, prevEnabled;
  } steps[] = {
      {"PrevPage", 0, true, false}, {"NextPage", 1, true, true},  {"NextPage", 2, false, true},
      {"NextPage", 2, false, true}, {"PrevPage", 1, true, true},  {"NextPage", 2, false, true},
      {"InBegin", 0, true, false},
  };
  for (const Step& s : steps) {
    // A disabled button cannot be pressed; the screen's own limits are checked through Update.
    help->Buttons.pressed = s.button;
    help->Update();
    help->Draw();
    help->Update();
    EXPECT_EQ(help->page, s.page) << s.button;
    EXPECT_EQ(Enabled("NextPage"), s.nextEnabled) << s.button;
    EXPECT_EQ(Enabled("PrevPage"), s.prevEnabled) << s.button;
    EXPECT_EQ(Color("NextPage"), s.nextEnabled ? help->TextColor : help->ActiveColor) << s.button;
  }
}

TEST_F(HelpScreenTest, ATopicButtonOpensItsTopicAtTheFirstPage) {
  help->Draw();
  Press("NextPage");
  Press("NextPage");
  ASSERT_EQ(help->page, 2);
  Press("TexasHelpButton");
  EXPECT_EQ(help->topic, 1);
  EXPECT_EQ(help->page, 0);
  EXPECT_EQ(help->pageCount, 1);
  help->Update();
  EXPECT_FALSE(Enabled("NextPage"));
  EXPECT_FALSE(Enabled("PrevPage"));

  struct Topic {
    const char* button;
    int topic;
  } topics[] = {{"7CardHelpButton", 2}, {"OmahaHelpButton", 3}, {"GolosaryHelpButton", 4}, {"HandsHelpButton", 0}};
  for (const Topic& t : topics) {
    Press(t.button);
    EXPECT_EQ(help->topic, t.topic) << t.button;
    EXPECT_EQ(help->pageCount, t.topic == 0 ? 3 : 1) << t.button;
  }
  EXPECT_FALSE(Requests().startTable);
}

TEST_F(HelpScreenTest, OnlyTheChosenTopicButtonIsMarkedAndDisabled) {
  help->Draw();
  Press("OmahaHelpButton");
  for (const std::string& button : help->topicButtons) {
    bool chosen = button == "OmahaHelpButton";
    EXPECT_EQ(Enabled(button), !chosen) << button;
    EXPECT_EQ(Color(button), chosen ? help->ActiveColor : help->TextColor) << button;
    EXPECT_EQ(help->Buttons.Button(button).hoverTextColor, chosen ? help->ActiveColor : help->HoverColor) << button;
  }
  // Any other button, a paging one too, gives the topic buttons back their normal look.
  Press("InBegin");
  for (const std::string& button : help->topicButtons) {
    EXPECT_TRUE(Enabled(button)) << button;
    EXPECT_EQ(Color(button), help->TextColor) << button;
  }
  // A frame without a press leaves the looks alone.
  Press("GolosaryHelpButton");
  help->Update();
  EXPECT_FALSE(Enabled("GolosaryHelpButton"));
}

TEST_F(HelpScreenTest, TheButtonsStandWhereTheScreenPutsThem) {
  ASSERT_EQ(help->topicButtons.size(), 6u);
  EXPECT_EQ(help->topicButtons.back(), "BackToGameHelpButton");
  for (size_t i = 0; i < help->topicButtons.size(); ++i) {
    const ScreenButton& b = help->Buttons.Button(help->topicButtons[i]);
    EXPECT_EQ(b.x, 724);
    EXPECT_EQ(b.y, 185 + 90 * int(i));
    EXPECT_EQ(b.picture, "Button");
  }
  EXPECT_EQ(help->Buttons.Button("HandsHelpButton").caption, "Hands");
  EXPECT_EQ(help->Buttons.Button("HandsHelpButton").textSize, 24);
  struct Paging {
    const char* name;
    int x;
  } paging[] = {{"PrevPage", 103}, {"InBegin", 303}, {"NextPage", 503}};
  for (const Paging& p : paging) {
    const ScreenButton& b = help->Buttons.Button(p.name);
    EXPECT_EQ(b.x, p.x) << p.name;
    EXPECT_EQ(b.y, 650) << p.name;
    EXPECT_EQ(b.hitHeight, 50) << p.name;
    EXPECT_EQ(b.picture, "ShortButton") << p.name;
  }
}

TEST_F(HelpScreenTest, AClickOnAButtonReachesUpdate) {
  help->Draw();
  MouseX = 503 + 64;
  MouseY = 650 + 25;
  help->HandleMessage(Msg::MouseMove, 0, PackMousePosition(MouseX, MouseY));
  EXPECT_EQ(help->Buttons.Hovered(), "NextPage");
  help->HandleMessage(Msg::LeftButtonDown, 0, PackMousePosition(MouseX, MouseY));
  help->Update();
  EXPECT_EQ(help->page, 1);
  MouseX = 0;
  MouseY = 0;
}

TEST_F(HelpScreenTest, TheWayBackRaisesStartTableAndTheMusicStopsWithTheScreen) {
  EXPECT_EQ(music.loaded, "Data/Music/Track1.mp3");
  EXPECT_EQ(music.plays, 1);
  EXPECT_TRUE(music.playing);

  TheProfileStore().savedGame = true;  // the table saved its game when it opened the help
  help->Draw();
  Press("BackToGameHelpButton");
  EXPECT_TRUE(Requests().startTable);
  EXPECT_FALSE(Requests().mainMenu);
  EXPECT_TRUE(music.playing) << "the music plays until the screen is replaced";

  help.reset();
  EXPECT_FALSE(music.playing);
  EXPECT_TRUE(TheMusicPlayer().IsMusicOn()) << "halting keeps the music switch";
}

// The help opened from a finished game (or without any game) leads back to the main menu: a new
// table there would start a new paid game.
TEST_F(HelpScreenTest, TheWayBackFromAFinishedGameLeadsToTheMenu) {
  struct Case {
    bool saved;
    int32_t result;
  };
  for (Case c : {Case{true, GameWon}, Case{true, GameLost}, Case{false, GameRunning}}) {
    ResetScreenRequests();
    TheProfileStore().savedGame = c.saved;
    TheProfileStore().savedTable.result = c.result;
    help = std::make_unique<Help>();
    help->Draw();
    Press("BackToGameHelpButton");
    EXPECT_FALSE(Requests().startTable) << c.saved << " " << c.result;
    EXPECT_TRUE(Requests().mainMenu) << c.saved << " " << c.result;
  }
}

TEST_F(HelpScreenTest, EveryVisitStartsOnTheFirstPageOfTheHands) {
  help->Draw();
  Press("TexasHelpButton");
  help = std::make_unique<Help>();
  EXPECT_EQ(help->topic, 0);
  EXPECT_EQ(help->page, 0);
  EXPECT_EQ(help->pageCount, 0);
}

}  // namespace
