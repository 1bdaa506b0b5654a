// A table in motion presented frame by frame with only the changed parts redrawn, against the same
// frames redrawn whole: the pictures must agree to the byte. Cards fly from the deck, turn over,
// are shown and thrown away while the seats' action words fade, and a raise slides into the pot.
#include <cstring>

#include "base/Random.h"
#include "cards/CardAnimation.h"
#include "gfx/BitmapFont.h"
#include "gfx/GLRenderBackend.h"
#include "gfx/RetainedFrameBackend.h"
#include "platform/Window.h"
#include "profile/ProfileStore.h"
#include "table/TheGame.h"
#include "text/TextTable.h"
#include "GfxRenderFixture.h"

namespace {

// The OpenGL backend on a drawable that is never swapped, so what was drawn stays; it claims to
// keep its frame only when asked to, and otherwise is drawn whole every frame.
class KeepingBackend : public GLRenderBackend {
 public:
  bool KeepsFrame() override { return keeps; }
  bool PresentRegions(const std::vector<RegionBox>&) override { return keeps; }
  void SwapBuffers() override {}
  bool keeps = false;
};

class PartialRedrawRenderTest : public GfxRenderTest {
 protected:
  explicit PartialRedrawRenderTest(int width = 1024, int height = 768) : GfxRenderTest(width, height) {}
  void SetUp() override {
    GfxRenderTest::SetUp();
    dir.LinkBuildData();
    ASSERT_TRUE(LoadFonts());
    for (const char* file : {"text.dat", "names.dat"}) TheTextTable().Load(std::string("Data/Text/ENG/") + file);
    SetupCardSetSprite();
    PlatformSetPacing(false);
    target.SyncWithContext();
  }
  void TearDown() override {
    SetRenderer(nullptr);
    PlatformSetPacing(true);
    GfxRenderTest::TearDown();
    ResetProfileStore();
    TheTextTable().Clear();
  }

  // Plays the same scene from the same moment and returns a digest of every presented frame.
  std::vector<uint64_t> Play(bool keeps, uint64_t& presentedInPart) {
    target.keeps = keeps;
    RetainedFrameBackend retained(target);
    SetRenderer(&retained);
    ClearFrame();
    clock.Set(2000);
    ResetProfileStore();
    TheProfileStore().params.playersIndex = 6;
    SeedRandom(3);
    std::unique_ptr<Screen> screen = MakeTableScreen(HoldemKind);
    TheGame& game = *static_cast<TheGame*>(screen.get());
    game.table.deck.Build();
    game.table.pot.total = 650;
    int dealt = 0;
    for (int round = 0; round < 2; ++round)
      for (Player& seat : game.table.players) {
        if (round == 0) seat.ResetForHand();
        seat.AddCard(game.table.deck.TakeTop(), seat.IsHuman(), 0.08 * dealt++);
      }
    for (int i = 0; i < 3; ++i) game.table.board.AddCard(game.table.deck.TakeTop(), true, 1.5 + 0.2 * i);
    std::vector<uint64_t> digests;
    std::vector<uint8_t> rgba;
    for (int frame = 0; frame < 150; ++frame) {
      if (frame == 40) {
        Player& raiser = game.table.players[2];
        raiser.bet = 80;
        raiser.action = ActionRaise;
        raiser.actionTimer.Start(1);
      }
      if (frame == 70) {
        // The raise slides into the pot.
        Player& raiser = game.table.players[2];
        game.chips.Collect(raiser.seat, raiser.bet);
        game.table.pot.Add(raiser.seat, raiser.bet);
        raiser.bet = 0;
      }
      if (frame == 100) game.table.players[5].ThrowAwayCards(0);
      if (frame == 110) game.table.players[1].ShowCards(0);
      game.table.deck.UpdateAnimations();
      game.table.board.UpdateAnimations();
      for (Player& seat : game.table.players) seat.UpdateAnimations();
      screen->Draw();
      EndFrame();
      int width = 0, height = 0;
      PlatformGetDrawableSize(width, height);
      EXPECT_TRUE(target.ReadPixels(0, 0, width, height, rgba));
      uint64_t h = 14695981039346656037ull;
      for (uint8_t byte : rgba) h = (h ^ byte) * 1099511628211ull;
      digests.push_back(h);

      clock.Advance(1.0 / 60);
    }
    presentedInPart = retained.FramesPresentedInPart();
    screen.reset();
    SetRenderer(nullptr);
    return digests;
  }

  KeepingBackend target;

  void ExpectPartialFramesEqualWholeFrames() {
    uint64_t inPart = 0, wholeInPart = 0;
    // A first run loads the pictures (a frame that loads them is drawn in pieces as they come).
    Play(false, wholeInPart);
    std::vector<uint64_t> partial = Play(true, inPart);
    std::vector<uint64_t> whole = Play(false, wholeInPart);
    ASSERT_EQ(partial.size(), whole.size());
    EXPECT_EQ(wholeInPart, 0u);
    // Most frames change only around the moving cards.
    EXPECT_GT(inPart, 60u);
    for (size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(partial[i], whole[i]) << "frame " << i;
  }
};

TEST_F(PartialRedrawRenderTest, FramesRedrawnInPartEqualFramesRedrawnWhole) { ExpectPartialFramesEqualWholeFrames(); }

// On a 16:9 screen the room fills the sides: it stays as it is from frame to frame, so the frames
// are still redrawn only where the table changed.
class WidePartialRedrawRenderTest : public PartialRedrawRenderTest {
 protected:
  WidePartialRedrawRenderTest() : PartialRedrawRenderTest(1920, 1080) {}
};

TEST_F(WidePartialRedrawRenderTest, FramesRedrawnInPartEqualFramesRedrawnWholeWithTheRoom) {
  ExpectPartialFramesEqualWholeFrames();
}

}  // namespace
