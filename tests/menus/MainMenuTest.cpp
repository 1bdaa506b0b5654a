#include "menus/MainMenu.h"

#include "MainMenuFixture.h"
#include "base/CodePage.h"
#include "settings/PlayerSettings.h"
#include "text/GameTexts.h"
#include "menus/ContinueGameMenu.h"
#include "menus/MakeGameMenu.h"
#include "menus/OptionsMenu.h"
#include "menus/ProfileMenu.h"
#include "menus/QuitMenu.h"

namespace {

using MainMenuTest = MenuTest;

// Somewhere on tab i of the column.
int TabX() { return 724 + 100; }
int TabY(int i) { return 185 + 90 * i + 30; }
constexpr int ContinueTab = 0, NewGameTab = 1, OptionsTab = 2, ProfileTab = 3, QuitTab = 5;

TEST_F(MainMenuTest, OpensOnThePanelTheProfileCanUse) {
  struct Case {
    int32_t money;
    bool savedGame;
    const char* panel;
    bool continueEnabled, newGameEnabled, profileEnabled;
  };
  const Case cases[] = {
      {5000, false, "NewGame", false, false, true},
      {5000, true, "ContinueGame", false, true, true},
      {999, false, "Profile", false, false, false},
      {999, true, "ContinueGame", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.money << (c.savedGame ? " saved" : ""));
    SetMoney(c.money);
    TheProfileStore().savedGame = c.savedGame;
    MainMenu menu;
    Screen* expected = std::string(c.panel) == "NewGame"        ? static_cast<Screen*>(menu.NewGamePanel())
                       : std::string(c.panel) == "ContinueGame" ? static_cast<Screen*>(menu.ContinuePanel())
                                                                : static_cast<Screen*>(menu.ProfilePanel());
    EXPECT_EQ(menu.OpenPanel(), expected);
    EXPECT_EQ(menu.Buttons.IsEnabled("ContinueGame"), c.continueEnabled);
    EXPECT_EQ(menu.Buttons.IsEnabled("NewGame"), c.newGameEnabled);
    EXPECT_EQ(menu.Buttons.IsEnabled("Profile"), c.profileEnabled);
    // The open tab is the one drawn in ActiveColor.
    EXPECT_EQ(menu.Buttons.Button(c.panel).textColor, menu.ActiveColor);
  }
}

TEST_F(MainMenuTest, BankruptProfileCannotStartAGame) {
  SetMoney(999);
  MainMenu menu;
  EXPECT_EQ(menu.ProfileLine(), "Alice   " + TheTextTable().GetText("Bankrot"));
  EXPECT_EQ(menu.Buttons.Button("NewGame").textColor, menu.DisabledColor);

  for (int tab : {NewGameTab, ContinueTab}) {
    Click(menu, TabX(), TabY(tab));
    menu.Update();
    EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.ProfilePanel()));
  }
  // Another tab enables the others again, but never "NewGame" while the money is short.
  Click(menu, TabX(), TabY(OptionsTab));
  menu.Update();
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.OptionsPanel()));
  EXPECT_TRUE(menu.Buttons.IsEnabled("Profile"));
  EXPECT_FALSE(menu.Buttons.IsEnabled("NewGame"));
  EXPECT_FALSE(menu.Buttons.IsEnabled("ContinueGame"));
}

TEST_F(MainMenuTest, ProfileLineShowsTheMoney) {
  SetMoney(1000);
  MainMenu menu;
  EXPECT_EQ(menu.ProfileLine(), "Alice   $1000");
}

TEST_F(MainMenuTest, PressedTabOpensItsPanelAndCannotBePressedAgain) {
  MainMenu menu;
  Click(menu, TabX(), TabY(OptionsTab));
  menu.Update();
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.OptionsPanel()));
  EXPECT_FALSE(menu.Buttons.IsEnabled("Options"));
  EXPECT_EQ(menu.Buttons.Button("Options").textColor, menu.ActiveColor);
  EXPECT_TRUE(menu.Buttons.IsEnabled("NewGame"));
  EXPECT_EQ(menu.Buttons.Button("NewGame").textColor, menu.TextColor);
  EXPECT_FALSE(menu.Buttons.IsEnabled("ContinueGame"));

  Click(menu, TabX(), TabY(ProfileTab));
  menu.Update();
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.ProfilePanel()));
  EXPECT_TRUE(menu.Buttons.IsEnabled("Options"));
}

TEST_F(MainMenuTest, MovesBetweenAClickAndTheNextFrameKeepTheClick) {
  MainMenu menu;
  Click(menu, TabX(), TabY(OptionsTab));
  MoveMouse(menu, TabX() + 3, TabY(OptionsTab) + 2);
  MoveMouse(menu, 100, 100);
  menu.Update();
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.OptionsPanel()));
}

TEST_F(MainMenuTest, FirstStartOpensTheNameDialogAndTabsDoNotReact) {
  ResetProfileStore();
  TheProfileStore().firstRun = true;
  MainMenu menu;
  EXPECT_TRUE(menu.NameDialogOpen());
  EXPECT_FALSE(TheProfileStore().firstRun);
  Screen* before = menu.OpenPanel();

  Click(menu, TabX(), TabY(OptionsTab));
  menu.Update();
  EXPECT_EQ(menu.OpenPanel(), before);
  EXPECT_TRUE(menu.Buttons.IsEnabled("Options"));
  EXPECT_EQ(menu.Buttons.Hovered(), "");
  Click(menu, TabX(), TabY(QuitTab));
  menu.Update();
  EXPECT_FALSE(menu.QuitDialogOpen());
}

// Before the first profile the store's current profile is all zero: no name, and no money that
// would read as bankrupt.
TEST_F(MainMenuTest, FirstStartShowsNoProfileLineUntilAProfileExists) {
  ResetProfileStore();
  TheProfileStore().firstRun = true;
  MainMenu menu;
  EXPECT_EQ(menu.ProfileLine(), "");
  ASSERT_TRUE(CreateProfile("Ann"));
  EXPECT_EQ(menu.ProfileLine(), "Ann   $5000");
  SetMoney(10);
  EXPECT_EQ(menu.ProfileLine(), "Ann   Bankrupt") << "a real profile without money still says so";
}

// The tabs and every panel speak the new language at once; the player stays where he was.
TEST_F(MainMenuTest, ANewLanguageRebuildsTheMenuOnTheOptionsPanel) {
  const int buildLanguage = TextLanguage;
  TextLanguage = 1;
  MainMenu menu;
  Click(menu, TabX(), TabY(OptionsTab));
  menu.Update();
  OptionsMenu* before = menu.OptionsPanel();
  ASSERT_EQ(menu.OpenPanel(), static_cast<Screen*>(before));
  const ScreenButton& russian = before->Buttons.Button("LanguageRus");
  Click(menu, russian.x + 10, russian.y + 10);
  menu.Update();
  TextLanguage = buildLanguage;
  SetCurrentSettings(PlayerSettings{});

  EXPECT_EQ(Cp1251ToUtf8(menu.Buttons.Button("Options").caption), "Настройки");
  EXPECT_EQ(Cp1251ToUtf8(menu.Buttons.Button("Quit").caption), "Выход");
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.OptionsPanel()));
  EXPECT_FALSE(menu.Buttons.IsEnabled("Options")) << "the open tab stays marked";
  EXPECT_TRUE(menu.Buttons.IsEnabled("NewGame"));
}

TEST_F(MainMenuTest, QuitFadesTheVeilInOverOneSecond) {
  MainMenu menu;
  EXPECT_FALSE(menu.QuitDialogOpen());
  Click(menu, TabX(), TabY(QuitTab));
  menu.Update();
  ASSERT_TRUE(menu.QuitDialogOpen());
  EXPECT_EQ(menu.VeilAlpha(), 0);
  clock.Advance(0.5);
  EXPECT_EQ(menu.VeilAlpha(), 100);

  backend.SetRecording(true);
  menu.Draw();
  bool veilDrawn = false;
  for (const RenderCall& call : backend.Calls())
    if (call.op == RenderOp::Color && call.args[0] == 1 && call.args[3] == 100 / 255.0f) veilDrawn = true;
  EXPECT_TRUE(veilDrawn);

  clock.Advance(0.6);
  EXPECT_EQ(menu.VeilAlpha(), 200);
  clock.Advance(10);
  EXPECT_EQ(menu.VeilAlpha(), 200);
}

TEST_F(MainMenuTest, QuitDialogTakesTheInputUntilNo) {
  MainMenu menu;
  Click(menu, TabX(), TabY(QuitTab));
  menu.Update();
  // The tabs lie under the veil: a click on one goes to the dialog.
  Click(menu, TabX(), TabY(OptionsTab));
  menu.Update();
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.NewGamePanel()));
  ASSERT_TRUE(menu.QuitDialogOpen());

  Click(menu, 562 + 100, 380);  // "NO"
  menu.Update();
  EXPECT_FALSE(menu.QuitDialogOpen());
  EXPECT_FALSE(IsStopRequested());
  Click(menu, TabX(), TabY(OptionsTab));
  menu.Update();
  EXPECT_EQ(menu.OpenPanel(), static_cast<Screen*>(menu.OptionsPanel()));

  Click(menu, TabX(), TabY(QuitTab));
  menu.Update();
  Click(menu, 206 + 100, 380);  // "YES"
  menu.Update();
  EXPECT_TRUE(IsStopRequested());
}

// The track ran out and the music event arrived: was the track built again?
bool EventRestartsTrack(MainMenu& menu, MusicCounts& music) {
  int loads = music.loads;
  music.finished = true;
  music.playing = false;
  menu.HandleMessage(Msg::MusicEvent, 0, 0);
  return music.loads == loads + 1 && music.playing;
}

TEST_F(MainMenuTest, MusicPlaysWhileTheMenuLivesAndEventsReachIt) {
  {
    MainMenu menu;
    EXPECT_EQ(music.path, "Data/Music/Track1.mp3");
    EXPECT_TRUE(music.playing);
    EXPECT_TRUE(EventRestartsTrack(menu, music));
    Click(menu, TabX(), TabY(QuitTab));
    menu.Update();
    ASSERT_TRUE(menu.QuitDialogOpen());
    EXPECT_TRUE(EventRestartsTrack(menu, music));
  }
  EXPECT_FALSE(music.playing);

  TheProfileStore().firstRun = true;
  MainMenu menu;
  ASSERT_TRUE(menu.NameDialogOpen());
  EXPECT_TRUE(EventRestartsTrack(menu, music));
}

}  // namespace
