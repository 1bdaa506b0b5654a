#include "menus/QuitMenu.h"

#include "MainMenuFixture.h"

namespace {

using QuitMenuTest = MenuTest;

TEST_F(QuitMenuTest, YesStopsTheProgramNoOnlyFinishes) {
  struct Case {
    const char* button;
    int x;
    bool stops;
  };
  for (Case c : {Case{"YES", 206 + 100, true}, Case{"NO", 562 + 100, false}}) {
    SCOPED_TRACE(c.button);
    ResetScreenRequests();
    QuitMenu quit;
    EXPECT_EQ(quit.Update(), 1);
    Click(quit, c.x, 380);
    EXPECT_EQ(quit.Update(), 0);
    EXPECT_EQ(IsStopRequested(), c.stops);
  }
}

}  // namespace
