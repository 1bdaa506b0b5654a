#include "tableview/ChipStacks.h"

#include <algorithm>

#include "base/Format.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/RenderBackend.h"
#include "gfx/TextureManager.h"
#include "gfx/TextDrawing.h"
#include "platform/AppWindow.h"
#include "cards/TablePace.h"
#include "tableview/WinningCards.h"
#include "text/TextTable.h"

namespace {

constexpr int FrontRow = 3;          // stacks in the front row; the rest stand behind
constexpr float StackStep = 28;      // between the middles of two stacks
constexpr float BackRowRise = 9;     // the back row stands this much higher on screen
constexpr float ChipRise = 4;        // between two chips of a stack
constexpr float PotX = 786, PotY = 536;
constexpr float PotTop = PotY - 70;  // room for the highest pot pile
constexpr float BetGap = 8;          // between the bet line's text and its pile
constexpr float HumanPileInset = 50; // from the player's window to the middle of his pile

struct SeatBox {
  float left = 0, top = 0, width = 0, height = 0;
  float cx = 0;
};

// The seat window's box, as the seat display places it.
SeatBox BoxOf(const Player& seat) {
  double px = 0, py = 0;
  ProjectToScreen(int(seat.position.x), int(seat.position.y), int(seat.position.z), px, py);
  const double screenY = double(AppWindowRecord().height) - py;
  const bool human = seat.IsHuman();
  SeatBox box;
  box.left = float(px - (human ? 200.0 : 92.5));
  box.top = float(screenY - (human ? 135.0 : 100.0));
  box.width = human ? 400.0f : 185.0f;
  box.height = human ? 155.0f : 80.0f;
  box.cx = float(int(box.left + float(int(box.width) / 2)));
  return box;
}

float FrontWidth(int32_t amount) {
  const int stacks = int(std::min<size_t>(BreakIntoChips(amount).size(), FrontRow));
  return stacks > 0 ? StackStep * float(stacks) - 1 : 0;
}

bool TouchesPot(float x, float halfWidth, float y) {
  const float potHalf = StackStep * FrontRow / 2;
  return x - halfWidth < PotX + potHalf && x + halfWidth > PotX - potHalf && y > PotTop && y - 50 < PotY;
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

ChipPile BetPile(Player& seat, int32_t amount) {
  const SeatBox box = BoxOf(seat);
  TextTable& texts = TheTextTable();
  const float size = texts.GetNumber("PlayerBet");
  const std::string line = Format("%s $%i", texts.GetText("PlayerBet").c_str(), amount);
  const float half = FrontWidth(amount) / 2;
  const float reach = TextWidth(line, size) / 2 + BetGap + half;
  ChipPile pile;
  pile.amount = amount;
  pile.seat = seat.seat;
  if (seat.IsHuman()) {
    // The player's bet line lies below the rail: his chips stay on the felt beside his window.
    pile.x = box.left - HumanPileInset;
    pile.y = box.top + box.height - 4;
    return pile;
  }
  pile.y = box.top + box.height + 82 + size;
  const float side = box.cx < float(AppWindowRecord().width) / 2 - 30 ? 1.0f : -1.0f;
  pile.x = box.cx + side * reach;
  if (TouchesPot(pile.x, half, pile.y)) pile.x = box.cx - side * reach;
  return pile;
}

ChipPile PotPile(int32_t amount) {
  ChipPile pile;
  pile.x = PotX;
  pile.y = PotY;
  pile.amount = amount;
  return pile;
}

ChipPile WinnerPile(Player& seat, int32_t amount) {
  const SeatBox box = BoxOf(seat);
  ChipPile pile;
  pile.x = box.cx;
  pile.y = box.top + 50;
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
