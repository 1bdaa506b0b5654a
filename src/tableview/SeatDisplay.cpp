#include "tableview/SeatDisplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/Format.h"
#include "audio/Sound.h"
#include "cards/CardAnimation.h"
#include "cards/PlayerHand.h"
#include "cards/TablePace.h"
#include "gfx/Draw.h"
#include "gfx/Numeric.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "gfx/TextureManager.h"
#include "platform/AppWindow.h"
#include "tableview/ChipStacks.h"
#include "tableview/WinningCards.h"
#include "text/TextTable.h"

namespace {

constexpr ColorWord Yellow = MakeColor(255, 255, 0);
constexpr ColorWord Green = MakeColor(0, 255, 0);
constexpr ColorWord Red = MakeColor(255, 0, 0);
constexpr ColorWord MoneyGreen = MakeColor(0, 255, 30);
constexpr ColorWord Gold = MakeColor(228, 188, 0);
constexpr ColorWord LossRed = MakeColor(255, 55, 30);
constexpr ColorWord HandGold = MakeColor(255, 200, 0);
constexpr ColorWord Grey = MakeColor(200, 200, 200);
// Room between the winner's stack and his gain.
constexpr float WinLineGap = 8;


SeatItem TextItem(std::string text, float x, float y, float size, ColorWord color, int align = AlignCenter) {
  SeatItem item;
  item.text = std::move(text);
  item.x = x;
  item.y = y;
  item.size = size;
  item.color = color;
  item.align = align;
  return item;
}

SeatItem PictureItem(const std::string& name, float x, float y, float width, float height, ColorWord color) {
  SeatItem item;
  item.kind = SeatItem::Picture;
  item.text = name;
  item.x = x;
  item.y = y;
  item.width = width;
  item.height = height;
  item.color = color;
  return item;
}

void Geometry(const Player& seat, SeatView& view) {
  const SeatFrame frame = SeatFrameOf(seat);
  view.left = frame.left;
  view.top = frame.top;
  view.width = frame.width;
  view.height = frame.height;
  view.cx = frame.cx;
  view.firstLine = frame.firstLine;
  view.secondLine = frame.secondLine;
  // The player's cards lie on his window: only its head, name and money, is kept clear.
  const float clearHeight = seat.IsHuman() ? 62 : frame.height;
  view.nameBox = {frame.left, frame.top, frame.left + frame.width, frame.top + clearHeight};
  // Back to the flat projection, which the projection left: the texts measured for the layout are
  // drawn far above the screen, and only there does the frame keeper know they change nothing.
  SetProjectionMode(1);
}

void AddWindow(const Player& seat, SeatView& view, bool toAct) {
  // The player's turn lights his window as a computer's thinking lights its own.
  if (seat.IsHuman() && toAct) {
    // The picture's lit box, (40, 36) to (214, 168) of its 256 by 256, laid over the window.
    const float sx = view.width / (214 - 40), sy = view.height / (168 - 36);
    view.beforeCards.push_back(
        PictureItem("PlayerGlowEffect", view.left - 40 * sx, view.top - 36 * sy, 256 * sx, 256 * sy, Yellow));
  }
  if (!seat.IsHuman() && seat.thinking) {
    view.beforeCards.push_back(PictureItem("PlayerGlowEffect", view.left + view.width / 2 - 127,
                                           view.top + (view.height + 110) / 2 - 126, 256, 256, Yellow));
  }
  ColorWord windowColor = seat.folded ? MakeColor(255, 255, 255, 100) : OpaqueWhite;
  if (seat.IsHuman())
    view.beforeCards.push_back(PictureItem("PlayerWindow", view.left - 50, view.top - 120, 512, 512, windowColor));
  else
    view.beforeCards.push_back(PictureItem("CompWindow", view.left - 32, view.top - 30, 256, 256, windowColor));
  view.beforeCards.push_back(TextItem(seat.name, float(view.cx), view.top + 5, 17, OpaqueWhite));
}

// The first line under the cards holds the hand's name or "Cards not shown" when there is one;
// true then (the action word gives way).
bool AddUnderCards(Player& seat, SeatView& view, GameKind kind, OmahaHandRule rule) {
  TextTable& texts = TheTextTable();
  bool taken = false;
  if (CardsUp(seat)) {
    std::string hand = DescribeHandOf(seat.cards, seat.boardCards, kind == OmahaKind, rule);
    // A name wider than the window goes on two lines after its comma.
    const size_t comma = hand.find(", ");
    if (comma != std::string::npos && MeasureText(hand, 14) > view.width) hand.replace(comma, 2, ",\n");
    view.beforeCards.push_back(TextItem(hand, float(view.cx), view.firstLine, 14, HandGold));
    taken = true;
  } else if (seat.bet > 0) {
    const BetPlace place = PlaceBet(seat, seat.bet);
    view.beforeCards.push_back(TextItem(place.label, place.labelX, place.labelY, place.labelSize, OpaqueWhite));
  }
  if (seat.mucked && seat.cardsTimer.Expired()) {
    view.beforeCards.push_back(
        TextItem(texts.GetText("NOTOPENED"), float(view.cx), view.firstLine, texts.GetNumber("NOTOPENED"), Grey));
    taken = true;
  }
  return taken;
}

void AddMarker(Player& seat, SeatView& view) {
  int frame = seat.dealer ? 0 : seat.smallBlind ? 1 : seat.bigBlind ? 2 : 100;
  seat.markerSprite.frame = unsigned(frame);
  if (frame == 100) return;
  SeatItem item;
  item.kind = SeatItem::Marker;
  item.x = float(int(view.left - 14));
  item.y = float(int(view.top - 16));
  view.beforeCards.push_back(item);
}

void AddWinnerLine(Player& seat, SeatView& view) {
  if (!seat.endSoundPlayed) {
    seat.endSoundPlayed = true;
    PlaySound("getmoney.wav");
    seat.winTimer.Start(1.0);
  }
  // The stack counts up by the chips paid to the seat while the gain beside it counts to the
  // hand's result, both in step with the pot panel counting down.
  const double counted = PayoutProgress(seat);
  const int d = seat.money - seat.moneyAtHandStart;
  const int n = int(std::lround(double(d) * counted));
  std::string a = Format("$%i", ShownMoney(seat));
  std::string b = d < 0 ? Format("-$%i", std::abs(n)) : Format("+$%i", n);
  // The stack and the gain side by side about the centre line, a gap between them, so that the
  // gain never runs into the stack however long either figure grows.
  const float wA = MeasureText(a, 30);
  const float wB = MeasureText(b, 20);
  const float left = float(view.cx) - (wA + WinLineGap + wB) / 2;
  view.beforeCards.push_back(TextItem(a, left + 1, view.top + 31, 30, OpaqueBlack, AlignLeft));
  view.beforeCards.push_back(TextItem(a, left, view.top + 30, 30, MoneyGreen, AlignLeft));
  view.beforeCards.push_back(TextItem(b, left + wA + WinLineGap, view.top + 38, 20, d < 0 ? LossRed : Gold, AlignLeft));
  if (d > 0) view.beforeCards.push_back(PictureItem("Winer", float(view.cx - 64), view.top - 24, 128, 32, OpaqueWhite));
}

void AddMoneyLine(Player& seat, SeatView& view) {
  if (seat.folded && !seat.endSoundPlayed) {
    seat.endSoundPlayed = true;
    PlaySound("fold.wav");
  }
  // An all-in seat's line says so until its cards are up or thrown away.
  const bool shown = seat.cardsShown && seat.cardsTimer.Expired() && ShownCardsSettled(seat);
  const bool allInLine = seat.action == ActionAllIn && !shown && !(seat.mucked && seat.cardsTimer.Expired());
  std::string line = allInLine ? TheTextTable().GetText("Allin") : Format("$%i", ShownMoney(seat));
  view.beforeCards.push_back(TextItem(line, float(view.cx + 1), view.top + 31, 30, OpaqueBlack));
  view.beforeCards.push_back(TextItem(line, float(view.cx), view.top + 30, 30, allInLine ? Red : MoneyGreen));
}

ColorWord SmallWordColor(int32_t action) {
  switch (action) {
    case ActionCheck: return Yellow;
    case ActionCall: return Green;
    case ActionRaise:
    case ActionBet: return Red;
    default: return OpaqueWhite;
  }
}

// The action word on the first line under the cards. A computer seat's fresh action shows large
// and fades after FreshWordSeconds into the small word in the same place.
void AddActionWords(Player& seat, SeatView& view) {
  const std::string word = TheTextTable().GetText(ActionWordKey(seat.action));
  double fresh = 0;
  if (!seat.IsHuman()) {
    fresh = 1.0 - (seat.actionTimer.Elapsed() - FreshWordSeconds) / FreshWordFadeSeconds;
    fresh = std::clamp(fresh, 0.0, 1.0);
  }
  const float middle = view.firstLine + FirstLineHeight / 2;
  if (seat.action != ActionFold && seat.action != ActionAllIn && fresh < 1.0) {
    ColorWord color = SmallWordColor(seat.action);
    color = MakeColor(RedOf(color), GreenOf(color), BlueOf(color), uint8_t(std::lround(255 * (1.0 - fresh))));
    SeatItem small = TextItem(word, float(view.cx), middle - 10, 20, color);
    small.flatAgain = true;
    view.beforeCards.push_back(small);
  }
  if (fresh <= 0) return;
  uint8_t a = uint8_t(std::lround(255 * fresh));
  ColorWord color = MakeColor(255, 255, 255, a);
  if (seat.action == ActionCheck) color = MakeColor(255, 255, 0, a);
  if (seat.action == ActionCall) color = MakeColor(0, 255, 0, a);
  if (seat.action == ActionRaise) color = MakeColor(255, 0, 0, a);
  SeatItem large = TextItem(word, float(view.cx), middle - FreshWordSize / 2, FreshWordSize, color);
  large.flatAgain = true;
  view.beforeCards.push_back(large);
}

void DrawItem(Player& seat, const SeatItem& item) {
  if (item.flatAgain) SetProjectionMode(1);
  SetColor(item.color);
  switch (item.kind) {
    case SeatItem::Text:
      DrawText(item.text, item.x, item.y, item.size, item.align);
      break;
    case SeatItem::Picture:
      DrawQuad(item.x, item.y, item.width, item.height, TheTextureManager().Get(item.text));
      break;
    case SeatItem::Marker:
      seat.markerSprite.Draw2D(int(item.x), int(item.y));
      break;
  }
}

// The looks of the seat's cards. At the showdown the winners' hands are lit and, once the result
// shows, the losers' dimmed; before it the player's own hidden cards (face down to everyone else,
// face up but shaded to him) stand a little above the rest of his row until he shows them, as a
// card room marks his hole cards.
std::vector<CardLook> SeatLooks(Player& seat, const HandMask& lit, bool revealed) {
  const bool shownLoser = revealed && !seat.winner && CardsUp(seat);
  if (lit.bits != 0 || shownLoser) return ShowdownLooks(seat.cards, lit, shownLoser);
  std::vector<CardLook> looks = PlainLooks(seat.cards);
  if (seat.IsHuman() && !seat.cardsShown)
    for (CardLook& look : looks)
      if (seat.cards[look.index].dimmed) look.shade.lift = HiddenCardLift;
  return looks;
}

}  // namespace

const char* ActionWordKey(int32_t action) {
  switch (action) {
    case ActionCall: return "Call";
    case ActionFold: return "Fold";
    case ActionBet: return "Bet";
    case ActionRaise: return "Raise";
    case ActionCheck: return "Check";
    case ActionAllIn: return "Allin";
    default: return "";
  }
}

SeatFrame SeatFrameOf(const Player& seat) {
  double px = 0, py = 0;
  ProjectToScreen(int(seat.position.x), int(seat.position.y), int(seat.position.z), px, py);
  const double screenHeight = double(AppWindowRecord().height);
  const double screenY = screenHeight - py;
  const bool human = seat.IsHuman();
  SeatFrame frame;
  frame.left = float(px - (human ? 200.0 : 92.5));
  frame.top = float(screenY - (human ? 135.0 : 100.0));
  frame.width = human ? 400.0f : 185.0f;
  frame.height = human ? 155.0f : 80.0f;
  frame.cx = int(frame.left + float(int(frame.width) / 2));
  // The foot of the seat's row of cards, where they lie at rest.
  const float drop = human ? Player::HumanRowDrop : Player::ComputerRowDrop;
  const float scale = human ? 1.0f : 0.5f;
  double rx = 0, ry = 0;
  ProjectToScreen(int(seat.position.x), int(seat.position.y - drop - CardFaceHalfHeight * scale),
                  int(seat.position.z), rx, ry);
  frame.firstLine = float(screenHeight - ry) + 2;
  frame.secondLine = frame.firstLine + FirstLineHeight;
  return frame;
}

double PayoutProgress(Player& seat) {
  if (!seat.winner || !seat.endSoundPlayed) return 0;
  // The chips slide over first; the count follows them.
  const double slide = seat.awarded > 0 ? Paced(ChipSlideSeconds) : 0;
  const double length = Paced(WinCountSeconds);
  const double t = seat.winTimer.Elapsed() - slide;
  if (t <= 0) return 0;
  const double x = length > 0 ? std::min(1.0, t / length) : 1.0;
  // Quick at first, settling on the value: most of it shows within the first half of the count.
  return 1 - (1 - x) * (1 - x);
}

int32_t PaidSoFar(Player& seat) { return int32_t(std::lround(double(seat.awarded) * PayoutProgress(seat))); }

int32_t ShownMoney(Player& seat) { return seat.money - seat.awarded + PaidSoFar(seat); }

SeatView LayoutSeat(Player& seat, GameKind kind, const SeatMoment& moment) {
  const bool revealed = moment.revealed;
  SeatView view;
  if (seat.seat == 0) return view;
  view.visible = true;
  if (seat.seat == BoardSeat) {
    view.cardsOnly = true;
    view.cardLooks = PlainLooks(seat.cards);
    return view;
  }
  Geometry(seat, view);
  AddWindow(seat, view, moment.toAct);
  const bool lineTaken = AddUnderCards(seat, view, kind, moment.omahaRule);
  AddMarker(seat, view);
  view.litCards = LitCards(seat, kind, revealed, moment.omahaRule);
  view.cardLooks = SeatLooks(seat, view.litCards, revealed);
  if (WinShown(seat, revealed))
    AddWinnerLine(seat, view);
  else
    AddMoneyLine(seat, view);
  if (!lineTaken) AddActionWords(seat, view);
  return view;
}

void DrawSeatGlow(const Player& seat, const SeatView& view) {
  if (view.visible) DrawCardGlows(seat.cards, view.cardLooks);
}

void DrawSeatView(Player& seat, const SeatView& view) {
  if (!view.visible) return;
  if (!view.cardsOnly) {
    SetProjectionMode(1);
    for (const SeatItem& item : view.beforeCards) DrawItem(seat, item);
  }
  DrawCardLooks(seat.cards, view.cardLooks);
  if (view.cardsOnly) return;
  DrawCardList(seat.discards);
}

void DrawSeat(Player& seat, GameKind kind, const SeatMoment& moment) {
  DrawSeatView(seat, LayoutSeat(seat, kind, moment));
}

void DrawTableSeats(std::vector<Player>& players, const std::vector<SeatView>& views, Player& board, GameKind kind,
                    OmahaHandRule rule) {
  const std::vector<CardLook> boardLooks = BoardLooks(board, players, kind, rule);
  const size_t n = std::min(players.size(), views.size());
  for (size_t i = 0; i < n; ++i) DrawSeatGlow(players[i], views[i]);
  DrawCardGlows(board.cards, boardLooks);
  for (size_t i = 0; i < n; ++i) DrawSeatView(players[i], views[i]);
  DrawCardLooks(board.cards, boardLooks);
}
