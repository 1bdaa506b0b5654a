#include "text/GameTexts.h"

#include "text/TextTable.h"

int TextLanguage = POKER_TEXT_LANGUAGE;

const char* const GameTextFiles[4] = {"glossary.dat", "help.dat", "text.dat", "names.dat"};

const char* TextDirectoryOf(int language) {
  switch (language) {
    case 0: return "Data/Text/RUS/";
    case 1: return "Data/Text/ENG/";
    default: return "";
  }
}

void LoadGameTexts(int language) {
  TextTable& texts = TheTextTable();
  texts.Clear();
  std::string directory = TextDirectoryOf(language);
  for (const char* name : GameTextFiles) texts.Load(directory + name);
}

const LanguageName& OwnNameOfLanguage(int language) {
  static LanguageName names[2];
  static const LanguageName none;
  if (language < 0 || language > 1) return none;
  // A name not found is looked for again next time rather than kept empty.
  if (names[language].text.empty()) {
    TextTable own;
    own.Load(std::string(TextDirectoryOf(language)) + "text.dat");
    names[language] = {own.GetText("LanguageName"), own.GetNumber("LanguageName")};
  }
  return names[language];
}
