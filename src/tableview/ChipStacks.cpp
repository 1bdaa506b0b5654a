#include "tableview/ChipStacks.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/RenderBackend.h"
#include "gfx/TextureManager.h"
#include "gfx/TextDrawing.h"
#include "platform/AppWindow.h"
#include "cards/TablePace.h"
#include "tableview/SeatDisplay.h"
#include "tableview/WinningCards.h"
#include "text/TextTable.h"

namespace {

constexpr int FrontRow = 3;          // stacks in the front row; the rest stand behind
constexpr float StackStep = 28;      // between the middles of two stacks
constexpr float BackRowRise = 9;     // the back row stands this much higher on screen
constexpr float ChipRise = 4;        // between two chips of a stack
// The pot lies on the felt right of the player's window, clear of the pot panel's texts below it.
constexpr float PotX = 757, PotY = 486;
constexpr float BetGap = 8;           // between the bet line's text and its pile
constexpr float HumanBetRise = 4;     // from the player's bet line to his window
constexpr float GroupedReach = 300;   // seats this near the middle line centre label and chips together
constexpr float WordClearance = 42;   // from a seat's centre line to its chips, past the action word

float FrontWidth(int32_t amount) {
  const int stacks = int(std::min<size_t>(BreakIntoChips(amount).size(), FrontRow));
  return stacks > 0 ? StackStep * float(stacks) - 1 : 0;
}

// The chips of one pile go out as one primitive, so a pile on the move changes one drawing call
// of the frame (its box) rather than one call a chip.
class PileQuads {
 public:
  PileQuads() : r_(Renderer()) {
    r_.PushMatrix();
    r_.LoadIdentity();
    r_.BindTexture(TheTextureManager().Get("Chips"));
    r_.Begin(Primitive::Quads);
  }
  ~PileQuads() {
    r_.End();
    r_.PopMatrix();
  }
  // One chip of value `value` with its cell's top-left corner at (x, y), whole units as sprites
  // are placed.
  void Chip(int value, int x, int y) {
    const float s0 = float(value % ChipColumns) / ChipColumns, s1 = s0 + 1.0f / ChipColumns;
    const float t0 = 1.0f - float(value / ChipColumns) / ChipRows - 1.0f / ChipRows, t1 = t0 + 1.0f / ChipRows;
    const float left = float(x) - 0.375f, top = float(y) - 0.375f;
    r_.TexCoord(s0, t1);
    r_.Vertex(left, top);
    r_.TexCoord(s0, t0);
    r_.Vertex(left, top + ChipHeight);
    r_.TexCoord(s1, t0);
    r_.Vertex(left + ChipWidth, top + ChipHeight);
    r_.TexCoord(s1, t1);
    r_.Vertex(left + ChipWidth, top);
  }

 private:
  static constexpr int ChipColumns = 4, ChipRows = 4;
  static constexpr float ChipWidth = 32, ChipHeight = 16;
  RenderBackend& r_;
};

void DrawStack(PileQuads& quads, const ChipStack& stack, float x, float bottom) {
  for (int c = 0; c < stack.count; ++c) quads.Chip(stack.value, int(x - 16), int(bottom - 15 - ChipRise * float(c)));
}

void DrawPile(const ChipPile& pile) {
  const std::vector<ChipStack> stacks = BreakIntoChips(pile.amount);
  if (stacks.empty()) return;
  const size_t front = std::min<size_t>(stacks.size(), FrontRow);
  const size_t back = stacks.size() - front;
  PileQuads quads;
  for (size_t j = 0; j < back; ++j)
    DrawStack(quads, stacks[front + j], pile.x - float(back - 1) * StackStep / 2 + float(j) * StackStep,
              pile.y - BackRowRise);
  for (size_t i = 0; i < front; ++i)
    DrawStack(quads, stacks[i], pile.x - float(front - 1) * StackStep / 2 + float(i) * StackStep, pile.y);
}

Player* SeatOf(TableState& table, int32_t number) {
  for (Player& seat : table.players)
    if (seat.seat == number) return &seat;
  return nullptr;
}

// Quick to leave, gentle to arrive.
float Ease(double p) {
  p = std::clamp(p, 0.0, 1.0);
  return float(1 - (1 - p) * (1 - p));
}

}  // namespace

std::vector<ChipStack> BreakIntoChips(int32_t amount) {
  std::vector<ChipStack> stacks;
  for (int value = ChipValueCount - 1; value >= 0 && amount > 0; --value) {
    const int32_t count = amount / ChipValues[value];
    if (count == 0) continue;
    amount -= count * ChipValues[value];
    if (int(stacks.size()) < MaxStacks) stacks.push_back({value, int(std::min<int32_t>(count, MaxStackHeight))});
  }
  return stacks;
}

BetPlace PlaceBet(Player& seat, int32_t amount) {
  const SeatFrame frame = SeatFrameOf(seat);
  TextTable& texts = TheTextTable();
  BetPlace place;
  place.labelSize = texts.GetNumber("PlayerBet");
  place.label = Format("%s $%i", texts.GetText("PlayerBet").c_str(), amount);
  const float labelWidth = TextWidth(place.label, place.labelSize);
  const float pileWidth = FrontWidth(amount);
  place.pile.amount = amount;
  place.pile.seat = seat.seat;
  const float middle = float(AppWindowRecord().width) / 2;
  const float cx = float(frame.cx);
  // The chips on the side towards the middle of the table (the middle seat's on the left).
  const float side = seat.IsHuman() || cx >= middle - 30 ? -1.0f : 1.0f;
  place.labelY = seat.IsHuman() ? frame.top - HumanBetRise - place.labelSize : frame.secondLine;
  place.pile.y = place.labelY + place.labelSize;
  if (seat.IsHuman() || std::abs(cx - middle) < GroupedReach) {
    // The label and the chips side by side about the seat's centre line: the player's on the
    // felt between the board and his window, the seats across from him on their second line.
    const float group = labelWidth + BetGap + pileWidth;
    // A tall pile reaches up beside the first line: it keeps clear of the action word there.
    const float shift = seat.IsHuman() ? 0 : std::max(0.0f, WordClearance - (group / 2 - pileWidth));
    place.labelX = cx - side * (group / 2 - labelWidth / 2 - shift);
    place.pile.x = cx + side * (group / 2 - pileWidth / 2 + shift);
    return place;
  }
  // A seat at the side of the table: the label under its cards, the chips beside it.
  place.labelX = cx;
  place.pile.x = cx + side * (labelWidth / 2 + BetGap + pileWidth / 2);
  return place;
}

ChipPile BetPile(Player& seat, int32_t amount) { return PlaceBet(seat, amount).pile; }

ScreenBox BoxOfPile(const ChipPile& pile) {
  const std::vector<ChipStack> stacks = BreakIntoChips(pile.amount);
  ScreenBox box{pile.x, pile.y, pile.x, pile.y};
  if (stacks.empty()) return box;
  const size_t front = std::min<size_t>(stacks.size(), FrontRow);
  const size_t back = stacks.size() - front;
  box.left = 1e9f;
  box.right = -1e9f;
  box.top = 1e9f;
  box.bottom = -1e9f;
  // As DrawStack places each chip's cell: 32 by 16 from (x - 16, bottom - 15 - rise).
  auto reach = [&](const ChipStack& stack, float x, float bottom) {
    box.left = std::min(box.left, float(int(x - 16)));
    box.right = std::max(box.right, float(int(x - 16)) + 32);
    box.top = std::min(box.top, float(int(bottom - 15 - ChipRise * float(stack.count - 1))));
    box.bottom = std::max(box.bottom, float(int(bottom - 15)) + 16);
  };
  for (size_t j = 0; j < back; ++j)
    reach(stacks[front + j], pile.x - float(back - 1) * StackStep / 2 + float(j) * StackStep, pile.y - BackRowRise);
  for (size_t i = 0; i < front; ++i)
    reach(stacks[i], pile.x - float(front - 1) * StackStep / 2 + float(i) * StackStep, pile.y);
  return box;
}

ChipPile PotPile(int32_t amount) {
  ChipPile pile;
  pile.x = PotX;
  pile.y = PotY;
  pile.amount = amount;
  return pile;
}

ChipPile WinnerPile(Player& seat, int32_t amount) {
  const SeatFrame frame = SeatFrameOf(seat);
  ChipPile pile;
  pile.x = float(frame.cx);
  pile.y = frame.top + 50;
  pile.amount = amount;
  pile.seat = seat.seat;
  return pile;
}

void ChipMotion::Collect(int32_t seat, int32_t amount) {
  // Chips still on their way to the bet are part of it: they go to the pot from the bet's place.
  std::erase_if(flights_, [&](const Flight& f) { return f.way == Way::ToBet && f.seat == seat; });
  seenBets_[seat] = 0;
  if (amount <= 0) return;
  Flight flight;
  flight.seat = seat;
  flight.amount = amount;
  flight.way = Way::ToPot;
  Start(flight);
  flights_.push_back(flight);
}

void ChipMotion::Award(int32_t seat, int32_t amount) {
  if (amount <= 0) return;
  for (Flight& flight : flights_)
    if (flight.way == Way::ToWinner && !flight.started && flight.seat == seat) {
      flight.amount += amount;  // the seat's shares of several pots travel as one pile
      return;
    }
  Flight flight;
  flight.seat = seat;
  flight.amount = amount;
  flight.way = Way::ToWinner;
  flights_.push_back(flight);
}

void ChipMotion::Land() { flights_.clear(); }

void ChipMotion::Start(Flight& flight) {
  flight.started = true;
  const double seconds = flight.way == Way::ToBet ? ChipBetSeconds : ChipSlideSeconds;
  flight.timer.Start(Paced(seconds));
}

// A bet that grew since the last frame sends the difference from the seat to its place; what the
// table held when it was first drawn (a game continued) lies there already.
int32_t ChipMotion::NoteBets(TableState& table) {
  int32_t added = 0;
  for (Player& seat : table.players) {
    int32_t& seen = seenBets_[seat.seat];
    if (primed_ && seat.bet > seen) {
      added += seat.bet - seen;
      Flight flight;
      flight.seat = seat.seat;
      flight.amount = seat.bet - seen;
      flight.way = Way::ToBet;
      Start(flight);
      flights_.push_back(flight);
    }
    seen = seat.bet;
  }
  primed_ = true;
  return added;
}

ChipView ChipMotion::Layout(TableState& table) {
  if (!table.pot.awarding)
    std::erase_if(flights_, [](const Flight& f) { return f.way == Way::ToWinner; });
  std::erase_if(flights_, [&](Flight& f) { return !SeatOf(table, f.seat) || (f.started && f.timer.Expired()); });
  const int32_t added = NoteBets(table);
  const bool collecting =
      std::any_of(flights_.begin(), flights_.end(), [](const Flight& f) { return f.way == Way::ToPot; });
  const bool revealed = ShowdownRevealed(table.players);
  for (Flight& flight : flights_)
    if (flight.way == Way::ToWinner && !flight.started && !collecting && WinShown(*SeatOf(table, flight.seat), revealed))
      Start(flight);

  ChipView view;
  view.betsAdded = added;
  for (Player& seat : table.players) {
    int32_t resting = seat.bet;
    for (const Flight& flight : flights_)
      if (flight.way == Way::ToBet && flight.seat == seat.seat) resting -= flight.amount;
    if (resting > 0) view.resting.push_back(BetPile(seat, resting));
  }
  int32_t pot = table.pot.Unawarded();
  for (const Flight& flight : flights_) {
    if (flight.way == Way::ToPot) pot -= flight.amount;
    if (flight.way == Way::ToWinner && !flight.started) pot += flight.amount;
  }
  if (pot > 0) view.resting.push_back(PotPile(pot));

  for (Flight& flight : flights_) {
    if (!flight.started) continue;
    Player& seat = *SeatOf(table, flight.seat);
    ChipPile from, to;
    switch (flight.way) {
      case Way::ToBet:
        from = WinnerPile(seat, flight.amount);
        to = BetPile(seat, std::max(seat.bet, flight.amount));
        break;
      case Way::ToPot:
        from = BetPile(seat, flight.amount);
        to = PotPile(flight.amount);
        break;
      case Way::ToWinner:
        from = PotPile(flight.amount);
        to = WinnerPile(seat, flight.amount);
        break;
    }
    const double duration = flight.timer.Duration();
    const float e = Ease(duration > 0 ? flight.timer.Elapsed() / duration : 1.0);
    ChipPile pile;
    pile.amount = flight.amount;
    pile.seat = flight.seat;
    pile.x = from.x + (to.x - from.x) * e;
    pile.y = from.y + (to.y - from.y) * e;
    view.moving.push_back(pile);
  }
  return view;
}

void DrawChipPiles(const std::vector<ChipPile>& piles) {
  if (piles.empty()) return;
  SetProjectionMode(1);
  SetColor(OpaqueWhite);
  for (const ChipPile& pile : piles) DrawPile(pile);
}
