#include "base/Clock.h"
#include "cards/CardAnimation.h"
#include "gfx/NullRenderBackend.h"
#include "gfx/RenderBackend.h"
#include "support/SoundLog.h"

#include <gtest/gtest.h>

namespace {

class CardAnimationTest : public ::testing::Test {
 protected:
  // Runs frames of 1/60 s for the given time.
  void Run(double seconds) {
    for (int frame = int(seconds * 60 + 0.5); frame > 0; --frame) {
      clock.Advance(1.0 / 60);
      card.UpdateAnimation();
    }
  }
  Card DealtCard(bool turnOver, double delay) {
    Card c;
    c.rank = 14;
    c.suit = 3;
    c.position = {221, -140, -400};
    c.rotation = {0, 180, 0};
    StartDeal(c, Float3{0, -165, 0}, Float3{1, 1, 1}, turnOver, delay);
    c.spin = CardNoSpin;
    return c;
  }

  ManualClock clock;
  ScopedClock scoped{clock};
  SoundLog sounds;
  Card card;
};

TEST_F(CardAnimationTest, DelayThenHalfSecondFlightWithOneSound) {
  card = DealtCard(false, 0.3);
  Run(0.29);
  EXPECT_EQ(card.position, (Float3{221, -140, -400})) << "still on the pile during the delay";
  EXPECT_TRUE(sounds.Played().empty());
  Run(0.25);
  EXPECT_EQ(sounds.Count("deal1.wav"), 1);
  EXPECT_TRUE(card.Animating());
  EXPECT_GT(card.position.x, 0.0f);
  EXPECT_LT(card.position.x, 221.0f);
  Run(0.3);
  EXPECT_FALSE(card.Animating());
  EXPECT_EQ(card.position, (Float3{0, -165, 0}));
  EXPECT_EQ(sounds.Count("deal1.wav"), 1) << "one sound per flight";
}

TEST_F(CardAnimationTest, ZStaysDuringTheFirstHalfOfTheFlight) {
  card = DealtCard(false, 0);
  clock.Advance(0.001);
  card.UpdateAnimation();
  clock.Advance(0.2);  // p = 0.4
  card.UpdateAnimation();
  EXPECT_FLOAT_EQ(card.position.z, -400.0f);
  clock.Advance(0.1);  // p = 0.6: a fifth of the way down
  card.UpdateAnimation();
  EXPECT_NEAR(card.position.z, -400.0f + 400.0f * 0.2f, 0.5f);
}

TEST_F(CardAnimationTest, DealtFaceUpTurnsOverAfterArrivingWithItsSound) {
  card = DealtCard(true, 0);
  Run(0.55);
  EXPECT_EQ(card.animState, CardTurning);
  EXPECT_FALSE(card.faceUp);
  Run(0.1);
  EXPECT_EQ(sounds.Count("deal2.wav"), 1);
  EXPECT_LT(card.position.z, 0.0f) << "lifted towards the viewer during the turn";
  Run(0.5);
  EXPECT_TRUE(card.faceUp);
  EXPECT_FALSE(card.Animating());
  EXPECT_EQ(card.rotation, (Float3{0, 0, 0}));
  EXPECT_FLOAT_EQ(card.position.z, 0.0f);
  EXPECT_EQ(sounds.Count("deal2.wav"), 1);
}

TEST_F(CardAnimationTest, TurningUpAFaceUpCardChangesNothing) {
  card.faceUp = true;
  card.dimmed = true;
  StartTurnUp(card, 0);
  Run(1.0);
  EXPECT_FALSE(card.dimmed);
  EXPECT_FALSE(card.Animating());
  EXPECT_TRUE(sounds.Played().empty());
}

TEST_F(CardAnimationTest, JumpLandsAtTheNextFrameWithoutSound) {
  card = DealtCard(false, 5.0);
  card.animState = CardJumping;
  clock.Advance(1.0 / 60);
  card.UpdateAnimation();
  EXPECT_EQ(card.position, (Float3{0, -165, 0}));
  EXPECT_FALSE(card.Animating());
  EXPECT_TRUE(sounds.Played().empty());
}

TEST(CardDrawingTest, LaterCardsOfAListLieOnTop) {
  NullRenderBackend backend;
  backend.SetRecording(true);
  SetRenderer(&backend);
  std::vector<Card> hand(3);
  DrawCardList(hand);
  std::vector<float> offsets;
  for (const auto& call : backend.Calls())
    if (call.op == RenderOp::PolygonOffset) offsets.push_back(call.args[1]);
  EXPECT_EQ(offsets, (std::vector<float>{3, 2, 1}));
  UseNullRenderer();
}

}  // namespace
