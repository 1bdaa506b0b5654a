// The language of the real program: a first start speaks the locale's, the options panel changes
// it at once and the next start keeps it, and a player's options.ini from before settings.ini
// existed reads as it did.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "audio/Music.h"
#include "audio/Sound.h"
#include "base/CodePage.h"
#include "menus/MainMenu.h"
#include "menus/MakeNewProfileMenu.h"
#include "menus/OptionsMenu.h"
#include "platform/AppWindow.h"
#include "support/GameDriver.h"
#include "text/GameTexts.h"
#include "text/TextTable.h"
#include "ui/ScreenRequests.h"

namespace {

// The locale of one test: LANG as given, the variables that would outrank it unset.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* lang) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
      const char* value = std::getenv(name);
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(name);
    }
    setenv("LANG", lang, 1);
  }
  ~ScopedLocale() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

MainMenu* Menu() { return dynamic_cast<MainMenu*>(CurrentScreen.get()); }

std::string Caption(const char* tab) { return Cp1251ToUtf8(Menu()->Buttons.Button(tab).caption); }

void ClickButton(GameDriver& game, Screen& screen, const std::string& name) {
  const ScreenButton& b = screen.Buttons.Button(name);
  game.Click(b.x + b.hitWidth / 2, b.y + b.hitHeight / 2);
  game.Frames(2);
}

// A first start: the menu with the new-profile dialog, answered with a name.
void StartAndCreateProfile(GameDriver& game) {
  ASSERT_EQ(game.Start(), 0);
  game.Frames(2);
  ASSERT_NE(Menu(), nullptr);
  ASSERT_TRUE(Menu()->NameDialogOpen());
  EXPECT_EQ(Menu()->ProfileLine(), "") << "no name and no Bankrupt before the first profile";
  game.Type("Ann");
  game.Frames(1);
  ClickButton(game, *Menu()->NameDialog(), "YES");
  ASSERT_FALSE(Menu()->NameDialogOpen());
}

// The files a run leaves for the next one.
std::map<std::string, std::string> KeptFiles() {
  std::map<std::string, std::string> files;
  for (const char* path : {"options.ini", "settings.ini"}) files[path] = ReadTestFile(path);
  for (const auto& entry : std::filesystem::directory_iterator("Data/Profiles"))
    if (entry.is_regular_file()) files[entry.path().string()] = ReadTestFile(entry.path().string());
  return files;
}

TEST(LanguageEndToEndTest, FirstStartSpeaksTheLocalesLanguage) {
  struct Case {
    const char* lang;
    const char* options;  // the caption of the tab "Options"
    const char* quit;
  } cases[] = {{"en_US.UTF-8", "Options", "Quit"}, {"ru_RU.UTF-8", "Настройки", "Выход"}};
  FrameImage frames[2];
  for (int i = 0; i < 2; ++i) {
    ScopedLocale locale(cases[i].lang);
    GameDriver game;
    StartAndCreateProfile(game);
    EXPECT_EQ(Caption("Options"), cases[i].options) << cases[i].lang;
    EXPECT_EQ(Caption("Quit"), cases[i].quit) << cases[i].lang;
    frames[i] = game.CaptureFrame();
    RequestStop(true);
    EXPECT_EQ(game.Finish(), 0);
  }
  // The tab captions differ on screen, not only in the table.
  bool differ = false;
  for (int x = 724 + 40; x < 724 + 216; ++x)
    for (int y = 365 + 20; y < 365 + 44; ++y) differ = differ || frames[0].At(x, y) != frames[1].At(x, y);
  EXPECT_TRUE(differ) << "the two languages draw the same tab";
  if (HasFailure()) {
    frames[0].SavePng(::testing::TempDir() + "menu-english.png");
    frames[1].SavePng(::testing::TempDir() + "menu-russian.png");
  }
}

TEST(LanguageEndToEndTest, OptionsChangeTheLanguageAtOnceAndTheNextStartKeepsIt) {
  ScopedLocale locale("en_GB.UTF-8");
  std::map<std::string, std::string> kept;
  {
    GameDriver game;
    StartAndCreateProfile(game);
    ClickButton(game, *Menu(), "Options");
    ASSERT_EQ(Menu()->OpenPanel(), static_cast<Screen*>(Menu()->OptionsPanel()));
    ClickButton(game, *Menu()->OptionsPanel(), "LanguageRus");
    EXPECT_EQ(Caption("Options"), "Настройки") << "the menu speaks the new language at once";
    EXPECT_EQ(Caption("NewGame"), Cp1251ToUtf8(TheTextTable().GetText("NewGame")));
    EXPECT_EQ(Menu()->OpenPanel(), static_cast<Screen*>(Menu()->OptionsPanel())) << "the player stays on the panel";
    FrameImage frame = game.CaptureFrame();
    if (HasFailure()) frame.SavePng(::testing::TempDir() + "options-russian.png");
    RequestStop(true);
    EXPECT_EQ(game.Finish(), 0);
    kept = KeptFiles();
  }
  EXPECT_NE(kept["settings.ini"].find("language = rus"), std::string::npos) << kept["settings.ini"];

  GameDriver next;
  std::filesystem::create_directories("Data/Profiles");
  for (const auto& [path, bytes] : kept) ASSERT_TRUE(WriteTestFile(path, bytes)) << path;
  ASSERT_EQ(next.Start(), 0);
  next.Frames(2);
  ASSERT_NE(Menu(), nullptr);
  EXPECT_FALSE(Menu()->NameDialogOpen());
  EXPECT_EQ(Caption("Options"), "Настройки") << "the choice holds over the English locale";
  EXPECT_EQ(TextLanguage, 0);
  RequestStop(true);
  EXPECT_EQ(next.Finish(), 0);
}

// options.ini keeps its three bytes; the language the run chose is the only thing added, and in a
// file of its own.
TEST(LanguageEndToEndTest, AnOptionsFileFromBeforeReadsTheSame) {
  ScopedLocale locale("ru_RU.UTF-8");
  GameDriver game;
  const std::string old("\x00\x01\x00", 3);  // music off, sound on, in a window
  ASSERT_TRUE(WriteTestFile("options.ini", old));
  ASSERT_EQ(game.Start(), 0);
  game.Frames(2);
  EXPECT_FALSE(IsMusicOn());
  EXPECT_TRUE(IsSoundOn());
  EXPECT_FALSE(GetAppWindow().fullScreen);
  EXPECT_EQ(TextLanguage, 0);
  RequestStop(true);
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_EQ(ReadTestFile("options.ini"), old);
  EXPECT_NE(ReadTestFile("settings.ini").find("language = rus"), std::string::npos);
  SetMusicOn(true);
}

}  // namespace
