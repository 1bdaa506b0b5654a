#include "text/CountWords.h"

#include <gtest/gtest.h>

#include "base/CodePage.h"
#include "text/GameTexts.h"
#include "text/TextTable.h"

namespace {

constexpr int Russian = 0, English = 1;

struct CountCase {
  int64_t count;
  const char* english;
  const char* russian;  // UTF-8 here
};

// The statistics panel's "hands" with the game's own texts: English one and many, Russian one,
// few and many, with the teens that break the Russian rule of the last digit.
const CountCase Cases[] = {
    {0, "hands", "раздач"},   {1, "hand", "раздача"},     {2, "hands", "раздачи"},   {4, "hands", "раздачи"},
    {5, "hands", "раздач"},   {11, "hands", "раздач"},    {12, "hands", "раздач"},   {14, "hands", "раздач"},
    {21, "hands", "раздача"}, {22, "hands", "раздачи"},   {25, "hands", "раздач"},   {101, "hands", "раздача"},
    {111, "hands", "раздач"}, {112, "hands", "раздач"},   {1004, "hands", "раздачи"},
};

TEST(CountWordsTest, TheNounTakesTheFormOfTheCountInEachLanguage) {
  for (int language : {English, Russian}) {
    TheTextTable().Clear();
    TheTextTable().Load(std::string(POKER_BUILD_DIR) + "/" + TextDirectoryOf(language) + "text.dat");
    for (const CountCase& c : Cases)
      EXPECT_EQ(Cp1251ToUtf8(CountNoun(c.count, "StatsHands", TheTextTable(), language)),
                language == Russian ? c.russian : c.english)
          << c.count;
  }
  TheTextTable().Clear();
}

TEST(CountWordsTest, AMissingFormFallsBackToTheKeysOwnText) {
  TextTable plain;
  plain.Insert("Games", 18, "games");
  EXPECT_EQ(CountNoun(1, "Games", plain, English), "games");
  EXPECT_EQ(CountNoun(3, "Games", plain, Russian), "games");
  TextTable withOne;
  withOne.Insert("Games", 18, "games");
  withOne.Insert("GamesOne", 18, "game");
  EXPECT_EQ(CountNoun(1, "Games", withOne, English), "game");
  EXPECT_EQ(CountNoun(-1, "Games", withOne, English), "game");
  EXPECT_EQ(CountNoun(3, "Games", withOne, Russian), "games") << "no few form";
}

}  // namespace
