#include "settings/LocaleLanguage.h"

#include <gtest/gtest.h>

namespace {

constexpr int Russian = 0;
constexpr int English = 1;

TEST(LocaleLanguageTest, TheFirstVariableThatSaysSomethingDecides) {
  struct Case {
    const char* what;
    LocaleVariables locale;
    int fallback;
    int expected;
  } cases[] = {
      {"C", {.lang = "C"}, Russian, English},
      {"POSIX", {.lang = "POSIX"}, Russian, English},
      {"C.UTF-8", {.lang = "C.UTF-8"}, Russian, English},
      {"nothing set: the build's choice", {}, Russian, Russian},
      {"nothing set, an English build", {}, English, English},
      {"all empty", {.lcAll = "", .lcMessages = "", .lang = "", .language = ""}, Russian, Russian},
      {"only colons in LANGUAGE", {.language = "::"}, English, English},
      {"en_GB", {.lang = "en_GB.UTF-8"}, Russian, English},
      {"de_DE", {.lang = "de_DE"}, Russian, English},
      {"ru_RU.UTF-8", {.lang = "ru_RU.UTF-8"}, English, Russian},
      {"plain ru", {.lang = "ru"}, English, Russian},
      {"ru_UA", {.lang = "ru_UA.UTF-8"}, English, Russian},
      {"LANGUAGE=ru:en alone", {.language = "ru:en"}, English, Russian},
      {"LANGUAGE=en:ru alone", {.language = "en:ru"}, Russian, English},
      {"LANGUAGE's first named entry", {.language = ":ru"}, English, Russian},
      {"LANG over LANGUAGE", {.lang = "en_US.UTF-8", .language = "ru"}, Russian, English},
      {"LC_ALL over LANG", {.lcAll = "ru_RU.UTF-8", .lang = "en_US.UTF-8"}, English, Russian},
      {"LC_ALL over LANG, the other way", {.lcAll = "C", .lang = "ru_RU.UTF-8"}, Russian, English},
      {"LC_MESSAGES over LANG", {.lcMessages = "ru_RU.UTF-8", .lang = "en_US.UTF-8"}, English, Russian},
      {"LC_ALL over LC_MESSAGES", {.lcAll = "en_GB", .lcMessages = "ru_RU"}, Russian, English},
      {"an empty LC_ALL says nothing", {.lcAll = "", .lang = "ru_RU.UTF-8"}, English, Russian},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale, c.fallback), c.expected) << c.what;
}

}  // namespace
