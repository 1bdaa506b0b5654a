// The reader keeps what happened in a hand as steps, in the order of the text, with the chips of
// each, and each seat's cards as far as the text names them; the header's Eastern time reads back
// to the moment it was written for.
#include <gtest/gtest.h>

#include "handhistory/HandHistoryReader.h"
#include "handhistory/HandHistoryText.h"
#include "support/HandFixtures.h"

namespace {

std::string CardsOf(const std::vector<Card>& cards) {
  std::string text;
  for (const Card& card : cards) text += (text.empty() ? "" : " ") + (card.rank == 0 ? std::string("--") : CardText(card));
  return text;
}

TEST(HandHistoryReaderTest, EasternTimesReadBackToTheirMoment) {
  const struct {
    int y, mo, d, h, mi, s;
    std::optional<int64_t> utc;
  } cases[] = {
      {2026, 3, 8, 1, 59, 59, 1772953199},   // the last second of standard time
      {2026, 3, 8, 3, 0, 0, 1772953200},     // the first of daylight time
      {2026, 3, 8, 2, 30, 0, std::nullopt},  // the hour the change skips
      {2026, 11, 1, 1, 30, 0, 1793511000},   // the hour the change repeats: the earlier one
      {2026, 11, 1, 2, 0, 0, 1793516400},
      {2026, 12, 31, 22, 0, 0, 1798772400},
      {2026, 2, 30, 12, 0, 0, std::nullopt},
      {2026, 13, 1, 12, 0, 0, std::nullopt},
      {2026, 6, 1, 24, 0, 0, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EasternToUnix(c.y, c.mo, c.d, c.h, c.mi, c.s), c.utc) << c.y << "/" << c.mo << "/" << c.d << " " << c.h;
  const std::vector<ReadHand> hands = ReadHandHistory(HoldemHand);
  ASSERT_EQ(hands.size(), 1u);
  EXPECT_EQ(EasternTime(hands[0].startedAt), "2026/12/21 6:23:27");
}

TEST(HandHistoryReaderTest, AHandOfStudAsStepsAndKnownCards) {
  const std::vector<ReadHand> hands = ReadHandHistory(StudHand);
  ASSERT_EQ(hands.size(), 1u);
  const ReadHand& hand = hands[0];
  ASSERT_TRUE(hand.problems.empty()) << hand.problems.front();
  EXPECT_EQ(hand.kind, StudKind);
  EXPECT_EQ(hand.betType, 0);
  EXPECT_EQ(hand.heroIndex, 0);
  EXPECT_EQ(hand.button, 0);
  EXPECT_EQ(CardsOf(hand.seats[0].cards), "5d 2d Td 9d Ts 8d Qd");
  EXPECT_TRUE(hand.seats[0].shown);
  // The other seat's up cards of third to sixth street; its hidden cards were never named.
  EXPECT_EQ(CardsOf(hand.seats[1].cards), "-- -- 6d 6c Kh Ah");
  EXPECT_FALSE(hand.seats[1].shown);

  struct Expected {
    StepKind kind;
    int seat;
    int64_t chips;
    int street;
    bool allIn;
  };
  const Expected expected[] = {
      {StepKind::Ante, 0, 500, 0, false},    {StepKind::Ante, 1, 500, 0, false},
      {StepKind::Street, -1, 0, 0, false},   {StepKind::Dealt, 0, 0, 0, false},
      {StepKind::Dealt, 1, 0, 0, false},     {StepKind::BringIn, 1, 500, 0, false},
      {StepKind::Call, 0, 500, 0, false},    {StepKind::Check, 1, 0, 0, false},
      {StepKind::Street, -1, 0, 1, false},   {StepKind::Dealt, 0, 0, 1, false},
      {StepKind::Dealt, 1, 0, 1, false},     {StepKind::Bet, 1, 500, 1, false},
      {StepKind::Call, 0, 500, 1, false},    {StepKind::Street, -1, 0, 2, false},
  };
  ASSERT_GT(hand.steps.size(), std::size(expected));
  for (size_t k = 0; k < std::size(expected); ++k) {
    const HandStep& step = hand.steps[k];
    EXPECT_EQ(step.kind, expected[k].kind) << "step " << k;
    EXPECT_EQ(step.seat, expected[k].seat) << "step " << k;
    EXPECT_EQ(step.chips, expected[k].chips) << "step " << k;
    EXPECT_EQ(step.street, expected[k].street) << "step " << k;
  }
  // A Dealt step holds the cards that street added: the whole first deal, then one.
  EXPECT_EQ(CardsOf(hand.steps[3].cards), "5d 2d Td");
  EXPECT_EQ(CardsOf(hand.steps[10].cards), "6c");
  // The end: the river's call puts the player all-in, the other seat mucks, the player shows and
  // takes the pot.
  const size_t n = hand.steps.size();
  EXPECT_EQ(hand.steps[n - 4].kind, StepKind::Call);
  EXPECT_TRUE(hand.steps[n - 4].allIn);
  EXPECT_EQ(hand.steps[n - 3].kind, StepKind::Muck);
  EXPECT_EQ(hand.steps[n - 2].kind, StepKind::Show);
  EXPECT_EQ(CardsOf(hand.steps[n - 2].cards), "5d 2d Td 9d Ts 8d Qd");
  EXPECT_EQ(hand.steps[n - 1].kind, StepKind::Collect);
  EXPECT_EQ(hand.steps[n - 1].chips, 4000);
}

}  // namespace
