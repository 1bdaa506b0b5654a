// Computer seats' names in the language of the moment: the same places of the other language's
// name lists, a shorter list counted round; names the lists do not make stay as they are.
#include <gtest/gtest.h>

#include "base/CodePage.h"
#include "support/TempDir.h"
#include "text/SeatNameLanguage.h"

namespace {

constexpr int Russian = 0, English = 1;

TEST(SeatNameLanguageTest, TheSamePlacesOfTheOtherLanguagesLists) {
  ScopedTempDir dir;
  dir.LinkBuildData();
  const struct {
    const char* name;  // UTF-8
    int language;
    const char* expected;
  } cases[] = {
      {"Adam Adams", Russian, "Алексей Шевченко"},         // the first of both lists
      {"Tony Young", Russian, "Данила Росси"},             // the last men's name, the 41st surname
      {"Anna Baker", Russian, "Вера Коваленко"},           // a woman's name stays a woman's
      {"Алексей Новак", English, "Adam Adams"},            // the 42nd surname of 41 counts round to the first
      {"Алина Шевченко", English, "Amy Adams"},
      {"Adam Adams", English, "Adam Adams"},               // already in the language
      {"Алексей Шевченко", Russian, "Алексей Шевченко"},
      {"Player 5", Russian, "Player 5"},                    // a seat's number name
      {"Vera", English, "Vera"},                            // no surname
      {"Adam Nobody", Russian, "Adam Nobody"},             // a surname of no list
  };
  for (const auto& c : cases)
    EXPECT_EQ(Cp1251ToUtf8(SeatNameIn(Utf8ToCp1251(c.name), c.language)), c.expected) << c.name;
}

// Two seats whose names meet in the other language: the later one keeps its own.
TEST(SeatNameLanguageTest, NoTwoSeatsShareANameAfterTheChange) {
  ScopedTempDir dir;
  dir.LinkBuildData();
  const std::vector<std::string> names = {Utf8ToCp1251("Алексей Шевченко"), Utf8ToCp1251("Алексей Новак"),
                                          "Alan Adams"};
  const std::vector<std::string> english = SeatNamesIn(names, English);
  EXPECT_EQ(english, (std::vector<std::string>{"Adam Adams", Utf8ToCp1251("Алексей Новак"), "Alan Adams"}));
}

}  // namespace
