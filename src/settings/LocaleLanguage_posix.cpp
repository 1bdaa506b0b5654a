#include "settings/LocaleLanguage.h"

#include <cstdlib>

LocaleVariables LocaleOfEnvironment() {
  LocaleVariables locale;
  locale.lcAll = std::getenv("LC_ALL");
  locale.lcMessages = std::getenv("LC_MESSAGES");
  locale.lang = std::getenv("LANG");
  locale.language = std::getenv("LANGUAGE");
  return locale;
}
