#include "settings/LocaleLanguage.h"

#include <string>

namespace {

constexpr int Russian = 0;
constexpr int English = 1;

bool Says(const char* value) { return value && *value; }

int LanguageOfName(const std::string& name) { return name.rfind("ru", 0) == 0 ? Russian : English; }

}  // namespace

int LanguageOfLocale(const LocaleVariables& locale, int fallback) {
  for (const char* value : {locale.lcAll, locale.lcMessages, locale.lang})
    if (Says(value)) return LanguageOfName(value);
  if (Says(locale.language)) {
    std::string list = locale.language;
    // An empty entry (":en") says nothing; the first named language counts.
    size_t start = list.find_first_not_of(':');
    if (start != std::string::npos) return LanguageOfName(list.substr(start, list.find(':', start) - start));
  }
  return fallback;
}
