#include "text/CountWords.h"

#include "text/GameTexts.h"
#include "text/TextTable.h"

namespace {
constexpr int Russian = 0;  // "Data/Text/RUS/"
}  // namespace

CountForm CountFormOf(int64_t count, int language) {
  const int64_t n = count < 0 ? -count : count;
  if (language != Russian) return n == 1 ? CountForm::One : CountForm::Many;
  const int64_t lastTwo = n % 100, last = n % 10;
  if (last == 1 && lastTwo != 11) return CountForm::One;
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return CountForm::Few;
  return CountForm::Many;
}

std::string CountNoun(int64_t count, const std::string& key, TextTable& texts, int language) {
  const CountForm form = CountFormOf(count, language);
  if (form != CountForm::Many) {
    std::string text = texts.GetText(key + (form == CountForm::One ? "One" : "Few"));
    if (!text.empty()) return text;
  }
  return texts.GetText(key);
}

std::string CountWith(int64_t count, const std::string& key) {
  return std::to_string(count) + " " + CountNoun(count, key, TheTextTable(), TextLanguage);
}
