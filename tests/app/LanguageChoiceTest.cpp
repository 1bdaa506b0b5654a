#include <gtest/gtest.h>

#include <optional>

#include "app/Application.h"
#include "settings/LocaleLanguage.h"
#include "settings/PlayerSettings.h"
#include "text/GameTexts.h"

namespace {

constexpr int Russian = 0;
constexpr int English = 1;

// The run's language and what is kept as the player's: the command line holds for the run only,
// the player's choice over the locale, and the locale's language becomes his when he has none.
TEST(LanguageChoiceTest, CommandLineOverChoiceOverLocale) {
  struct Case {
    const char* what;
    int commandLine;
    std::optional<int> saved;
    const char* lang;
    int run;
    int kept;
  } cases[] = {
      {"first start, English locale", -1, std::nullopt, "en_US.UTF-8", English, English},
      {"first start, Russian locale", -1, std::nullopt, "ru_RU.UTF-8", Russian, Russian},
      {"the choice over the locale", -1, Russian, "en_US.UTF-8", Russian, Russian},
      {"the command line for this run only", English, Russian, "ru_RU.UTF-8", English, Russian},
      {"the command line at a first start", Russian, std::nullopt, "C", Russian, English},
  };
  const int buildLanguage = TextLanguage;
  for (const Case& c : cases) {
    SetCurrentSettings(PlayerSettings{.language = c.saved});
    UseLanguageForThisRun(c.commandLine);
    ChooseTextLanguage(LocaleVariables{.lang = c.lang});
    EXPECT_EQ(TextLanguage, c.run) << c.what;
    EXPECT_EQ(CurrentSettings().language, c.kept) << c.what;
  }
  UseLanguageForThisRun(-1);
  SetCurrentSettings(PlayerSettings{});
  TextLanguage = buildLanguage;
}

}  // namespace
