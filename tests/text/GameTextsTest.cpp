#include "text/GameTexts.h"

#include <gtest/gtest.h>

#include "base/CodePage.h"
#include "support/TempDir.h"
#include "text/TextTable.h"

namespace {

// Each language names itself, whichever language the texts speak now.
TEST(GameTextsTest, EachLanguageIsNamedInItself) {
  ScopedTempDir dir;
  dir.LinkBuildData();
  LoadGameTexts(1);
  EXPECT_EQ(Cp1251ToUtf8(OwnNameOfLanguage(0).text), "Русский");
  EXPECT_EQ(OwnNameOfLanguage(1).text, "English");
  EXPECT_GT(OwnNameOfLanguage(0).size, 0);
  EXPECT_EQ(OwnNameOfLanguage(2).text, "");
  TheTextTable().Clear();
}

// Loading another language replaces the table: no text of the first stays beside the second.
TEST(GameTextsTest, LoadingALanguageReplacesTheTexts) {
  ScopedTempDir dir;
  dir.LinkBuildData();
  LoadGameTexts(0);
  const std::string russian = TheTextTable().GetText("Quit");
  LoadGameTexts(1);
  EXPECT_EQ(TheTextTable().GetText("Quit"), "Quit");
  EXPECT_EQ(TheTextTable().GetText("Quit1"), "") << "no numbered copy of the Russian entry";
  EXPECT_NE(russian, "Quit");
  TheTextTable().Clear();
}

}  // namespace
