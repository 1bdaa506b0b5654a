// Stored cards from outside data: a count and 200-byte records as a saved game holds them. Whatever
// the bytes, reading, re-storing, evaluating and describing must stay within bounds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/ByteStream.h"
#include "cards/Card.h"
#include "cards/HandDescription.h"
#include "cards/HandEvaluator.h"
#include "cards/PlayerHand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  int32_t count = in.I32();
  if (count < 0 || count > 52) return 0;
  std::vector<Card> cards(static_cast<size_t>(count));
  for (Card& card : cards) card.Read(in);

  ByteWriter out;
  for (const Card& card : cards) {
    card.Write(out);
    (void)FaceCell(card);
  }
  if (out.Size() != cards.size() * Card::StoredSize) __builtin_trap();

  const size_t half = cards.size() / 2;
  std::vector<Card> own(cards.begin(), cards.begin() + long(half));
  std::vector<Card> board(cards.begin() + long(half), cards.end());
  HandMask mask = MakeHandMask(own, board);
  HandValue value = EvaluateHand(mask);
  if (value < 0 || value >= (1 << 28)) __builtin_trap();
  (void)DescribeHand(mask);
  (void)HandValueOf(own, board, true);
  return 0;
}
