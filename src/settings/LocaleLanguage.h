#pragma once
// The language a first start speaks, read from the locale the player's desktop is set to.
#include <string>

// The locale's variables as the environment holds them; nullptr for one that is not set.
struct LocaleVariables {
  const char* lcAll = nullptr;
  const char* lcMessages = nullptr;
  const char* lang = nullptr;
  const char* language = nullptr;  // a colon-separated list of languages, the preferred first
};

// The variables of this process's environment. On Windows, where they are not the desktop's
// setting, the user's language for the system's texts, as a LANG value ("ru" or "en").
LocaleVariables LocaleOfEnvironment();

// The text language (0 Russian, 1 English) of a locale: the first of LC_ALL, LC_MESSAGES and LANG
// that is set and not empty, else the first entry of LANGUAGE, decides; a value that starts with
// "ru" is Russian, any other (C, POSIX, en_GB.UTF-8, de_DE, ...) English. `fallback` when none of
// them says anything.
int LanguageOfLocale(const LocaleVariables& locale, int fallback);
