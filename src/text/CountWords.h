#pragma once
// A count with its noun in the form the language wants: "1 hand", "2 hands"; "1 раздача",
// "3 раздачи", "5 раздач", "21 раздача". The forms are texts of the language's files: the key
// itself (the general plural), the key with "One" and the key with "Few" appended.
#include <cstdint>
#include <string>

class TextTable;

enum class CountForm { One, Few, Many };

// The form a count takes in a language (TextLanguage numbering, text/GameTexts.h). Russian: One
// for 1, 21, 31, ... (not 11), Few for 2 to 4, 22 to 24, ... (not 12 to 14), Many for the rest;
// every other language: One for 1 and Many for the rest. Negative counts take their magnitude's.
CountForm CountFormOf(int64_t count, int language);

// The noun of `key` for the count, from `texts` in `language`; a missing "One" or "Few" text
// gives the key's own.
std::string CountNoun(int64_t count, const std::string& key, TextTable& texts, int language);
// "%lld %s": the count and its noun, from TheTextTable() in the run's language.
std::string CountWith(int64_t count, const std::string& key);
