#include "settings/LocaleLanguage.h"

#include <windows.h>

LocaleVariables LocaleOfEnvironment() {
  LocaleVariables locale;
  locale.lang = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? "ru" : "en";
  return locale;
}
