#pragma once
// The game's four text files in the folder of one language, and the language of this run.
#include <string>

// The text language of this run: 0 "Data/Text/RUS/", 1 "Data/Text/ENG/", any other value none (the
// file names alone). Start-up sets it from the command line, the player's choice or the locale,
// with the build's choice (POKER_TEXT_LANGUAGE) as the default; the options panel changes it.
extern int TextLanguage;

// The folder of a language's text files, with its closing slash; "" for a value of neither.
const char* TextDirectoryOf(int language);

// The four files, in the order they are loaded: "glossary.dat", "help.dat", "text.dat", "names.dat".
extern const char* const GameTextFiles[4];

// Empties the text table and fills it from the four files of `language` (the run's texts now
// speak it); a missing file is logged and skipped, as at start-up.
void LoadGameTexts(int language);

// A language's name in that language (its own "LanguageName" text, with the size it is drawn at),
// read from its "text.dat" the first time it is asked for, so each language names itself whatever
// the current one is. An empty text when the file or the key is missing.
struct LanguageName {
  std::string text;
  float size = 0;
};
const LanguageName& OwnNameOfLanguage(int language);
