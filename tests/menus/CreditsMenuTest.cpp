#include "menus/CreditsMenu.h"

#include "MainMenuFixture.h"

namespace {

using CreditsMenuTest = MenuTest;

TEST_F(CreditsMenuTest, LinesStackByTheirSizesAndHeadingsLoseTheirMark) {
  TheTextTable().Clear();
  TheTextTable().Insert("Credits2", 30, "!Cards");
  TheTextTable().Insert("Credits5", 20, "The team");
  CreditsMenu credits;
  std::vector<CreditsLine> lines = credits.Lines();
  ASSERT_EQ(lines.size(), 98u);
  EXPECT_EQ(lines[0].text, "Cards");
  EXPECT_EQ(lines[0].y, 125);
  EXPECT_EQ(lines[0].color, credits.TextColor);
  const CreditsLine& team = lines[5 - 2];
  EXPECT_EQ(team.text, "The team");
  EXPECT_EQ(team.y, 155);
  EXPECT_EQ(team.size, 20);
  EXPECT_EQ(team.color, OpaqueWhite);
}

}  // namespace
