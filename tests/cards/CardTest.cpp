#include "cards/Card.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/ByteStream.h"
#include "base/Clock.h"

namespace {

std::vector<uint8_t> Stored(const Card& card) {
  ByteWriter out;
  card.Write(out);
  return out.Data();
}

template <typename T>
T At(const std::vector<uint8_t>& bytes, size_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);   // the test host is little-endian
  return value;
}

TEST(CardTest, DefaultCardAndFaceCells) {
  Card card;
  EXPECT_EQ(card.rank, 0);
  EXPECT_EQ(card.scale, (Float3{1, 1, 1}));
  EXPECT_EQ(card.fromScale, (Float3{1, 1, 1}));
  EXPECT_EQ(card.toScale, (Float3{1, 1, 1}));
  EXPECT_EQ(card.rotation, Float3{});
  EXPECT_EQ(card.reserved1, 1.0f);
  EXPECT_DOUBLE_EQ(card.moveTimer.start, 1.0);
  EXPECT_EQ(card.animState, CardIdle);

  struct Case {
    int rank, suit, cell;
  } cases[] = {{2, 0, 0}, {14, 3, 51}, {10, 1, 33}, {0, 0, CardBackCell}, {TakenRank, 2, CardBackCell},
               {15, 0, CardBackCell}, {7, 4, CardBackCell}};
  for (const Case& c : cases) {
    card.rank = c.rank;
    card.suit = c.suit;
    EXPECT_EQ(FaceCell(card), c.cell) << c.rank << "/" << c.suit;
  }
}

class CardStoreTest : public ::testing::Test {
 protected:
  ManualClock clock;
  ScopedClock scoped{clock};
};

// Cards as the table leaves them: idle in the pile, in flight with a paused move timer and a
// pending delay, turning over with its sound played, face up and dimmed at a seat.
std::vector<Card> CardsInSeveralStates(ManualClock& clock) {
  std::vector<Card> cards(4);
  cards[0].rank = 9;
  cards[0].suit = 2;
  cards[0].position = {221, -140, -412.5f};
  cards[0].rotation.y = 180;

  Card& flying = cards[1];
  flying.rank = 14;
  flying.suit = 3;
  flying.position = {100.25f, -20.5f, -380};
  flying.scale = {0.6f, 0.6f, 0.6f};
  flying.rotation = {0, 180, 33.5f};
  flying.animState = CardMoving;
  flying.spin = CardSpinBackwards;
  flying.fromPosition = {221, -140, -400};
  flying.toPosition = {-50, 210, -300};
  flying.fromScale = {0.6f, 0.6f, 0.6f};
  flying.toScale = {0.8f, 0.75f, 0.7f};
  flying.turnAfterMove = true;
  flying.moveSoundPlayed = true;
  flying.moveTimer.Restart();
  clock.Advance(0.125);
  flying.moveTimer.SetPaused(true);
  flying.delayTimer.Start(0.3);

  Card& turning = cards[2];
  turning.rank = 2;
  turning.suit = 0;
  turning.animState = CardTurning;
  turning.turnSoundPlayed = true;
  turning.rotation.y = -90;
  turning.moveTimer.Start(0);
  clock.Advance(0.2);

  Card& shown = cards[3];
  shown.rank = 12;
  shown.suit = 1;
  shown.faceUp = true;
  shown.dimmed = true;
  shown.reserved0 = 7;
  shown.reserved2 = -3;
  shown.spin = 5;
  return cards;
}

TEST_F(CardStoreTest, RoundTripKeepsEveryField) {
  for (const Card& card : CardsInSeveralStates(clock)) {
    std::vector<uint8_t> bytes = Stored(card);
    ASSERT_EQ(bytes.size(), size_t(Card::StoredSize));
    ByteReader in(bytes);
    Card back;
    back.Read(in);
    EXPECT_FALSE(in.Failed());
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(Stored(back), bytes) << "rank " << card.rank;
    EXPECT_EQ(back.toScale, card.toScale);
    EXPECT_EQ(back.moveTimer.paused, card.moveTimer.paused);
    EXPECT_DOUBLE_EQ(back.moveTimer.pausedElapsed, card.moveTimer.pausedElapsed);
    EXPECT_DOUBLE_EQ(back.delayTimer.duration, card.delayTimer.duration);
  }
}

TEST_F(CardStoreTest, FieldsSitAtTheirOffsets) {
  const Card flying = CardsInSeveralStates(clock)[1];
  const std::vector<uint8_t> b = Stored(flying);
  EXPECT_EQ(At<int32_t>(b, 0), 14);
  EXPECT_EQ(At<int32_t>(b, 4), 3);
  EXPECT_EQ(At<float>(b, 8), 100.25f);
  EXPECT_EQ(At<float>(b, 40), 33.5f);
  EXPECT_EQ(b[44], 0);
  EXPECT_EQ(b[46] | b[47] | b[199], 0) << "padding is written as zeros";
  EXPECT_EQ(At<double>(b, 48), flying.moveTimer.start);
  EXPECT_EQ(b[48 + 24], 1) << "move timer paused";
  EXPECT_EQ(At<double>(b, 88 + 8), 0.3);
  EXPECT_EQ(At<int32_t>(b, 128), CardMoving);
  EXPECT_EQ(At<int32_t>(b, 132), CardSpinBackwards);
  EXPECT_EQ(At<float>(b, 148 + 4), 210.0f);
  EXPECT_EQ(At<float>(b, 172 + 8), 0.7f);
  EXPECT_EQ(At<float>(b, 188), 1.0f);
  EXPECT_EQ(b[196], 1);
  EXPECT_EQ(b[197], 1);
  EXPECT_EQ(b[198], 0);
}

TEST_F(CardStoreTest, ShortInputFailsWithoutReadingPastIt) {
  std::vector<uint8_t> bytes = Stored(CardsInSeveralStates(clock)[1]);
  bytes.resize(130);
  ByteReader in(bytes);
  Card back;
  back.Read(in);
  EXPECT_TRUE(in.Failed());
  EXPECT_EQ(back.rank, 14);
  EXPECT_EQ(back.spin, 0);
}

}  // namespace
