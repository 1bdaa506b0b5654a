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
