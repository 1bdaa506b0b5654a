// The strong estimates' one-go draw of a free card against counting the free cards one by one.
#include "ai/TrialDeal.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace {

using namespace trialdeal;

TEST(TrialDealTest, NthBitCountsTheSetBitsFromTheBottom) {
  std::mt19937_64 random(5);
  const uint64_t masks[] = {1, uint64_t(1) << 63, ~uint64_t(0), AllCardBits, 0x8000000000000001ull, 0x00FF00000000FF00ull};
  std::vector<uint64_t> all(std::begin(masks), std::end(masks));
  for (int k = 0; k < 200; ++k) all.push_back(random() & random());
  for (uint64_t bits : all) {
    uint64_t left = bits;
    for (uint32_t n = 0; left; ++n, left &= left - 1) EXPECT_EQ(NthBit(bits, n), std::countr_zero(left)) << bits << " " << n;
  }
}

TEST(TrialDealTest, AOneGoDrawTakesEveryFreeCardEvenlyAndNoUsedOne) {
  TrialRandom random(99);
  // Forty cards out: each of the twelve left comes about 1 / 12 of the time.
  uint64_t out = 0;
  for (int n = 0; n < 40; ++n) out |= Cards().bit[size_t(n)];
  std::array<int, CardCount + 1> drawn{};
  constexpr int Draws = 120000;
  for (int k = 0; k < Draws; ++k) {
    uint64_t used = out;
    const int card = random.DrawFree(used);
    ++drawn[size_t(card)];
    EXPECT_EQ(used, out | Cards().bit[size_t(card)]);
  }
  for (int n = 0; n < 40; ++n) EXPECT_EQ(drawn[size_t(n)], 0);
  for (int n = 40; n < CardCount; ++n) EXPECT_NEAR(drawn[size_t(n)], Draws / 12, 400) << n;
  uint64_t full = AllCardBits;
  EXPECT_EQ(random.DrawFree(full), NoCardNumber);
  EXPECT_EQ(full, AllCardBits);
}

}  // namespace
