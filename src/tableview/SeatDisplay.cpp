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
  double px = 0, py = 0;
  ProjectToScreen(int(seat.position.x), int(seat.position.y), int(seat.position.z), px, py);
  const double screenY = double(AppWindowRecord().height) - py;
  const bool human = seat.IsHuman();
  view.left = float(px - (human ? 200.0 : 92.5));
  view.top = float(screenY - (human ? 135.0 : 100.0));
  view.width = human ? 400.0f : 185.0f;
  view.height = human ? 155.0f : 80.0f;
  view.cx = int(view.left + float(int(view.width) / 2));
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

void AddUnderWindow(Player& seat, SeatView& view, GameKind kind, OmahaHandRule rule) {
  TextTable& texts = TheTextTable();
  const float bottom = view.top + view.height;
  if (CardsUp(seat)) {
    std::string hand = DescribeHandOf(seat.cards, seat.boardCards, kind == OmahaKind, rule);
    // A name wider than the window goes on two lines after its comma.
    const size_t comma = hand.find(", ");
    if (comma != std::string::npos && MeasureText(hand, 14) > view.width) hand.replace(comma, 2, ",\n");
    view.beforeCards.push_back(TextItem(hand, float(view.cx), bottom + 63, 14, HandGold));
  } else if (seat.bet > 0) {
    std::string line = Format("%s $%i", texts.GetText("PlayerBet").c_str(), seat.bet);
    view.beforeCards.push_back(TextItem(line, float(view.cx), bottom + 82, texts.GetNumber("PlayerBet"), OpaqueWhite));
  }
  if (seat.mucked && seat.cardsTimer.Expired()) {
    view.beforeCards.push_back(
        TextItem(texts.GetText("NOTOPENED"), float(view.cx), bottom + 73, texts.GetNumber("NOTOPENED"), Grey));
  }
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

void AddActionWords(Player& seat, SeatView& view) {
  const std::string word = TheTextTable().GetText(ActionWordKey(seat.action));
  if (seat.action != ActionFold && seat.action != ActionAllIn) {
    SeatItem small = TextItem(word, float(view.cx), view.top + view.height + 60, 20, SmallWordColor(seat.action));
    small.flatAgain = true;
    view.beforeCards.push_back(small);
  }
  if (seat.IsHuman()) return;
  double alpha = 255.0 - (seat.actionTimer.Elapsed() - 1.0) * 127.5;
  alpha = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
  uint8_t a = uint8_t(alpha);
  ColorWord color = MakeColor(255, 255, 255, a);
  if (seat.action == ActionCheck) color = MakeColor(255, 255, 0, a);
  if (seat.action == ActionCall) color = MakeColor(0, 255, 0, a);
  if (seat.action == ActionRaise) color = MakeColor(255, 0, 0, a);
  SeatItem large = TextItem(word, float(view.cx), view.top + 80, 35, color);
  large.flatAgain = true;
  view.afterCards.push_back(large);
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

// The player's own hidden cards (face down to everyone else, face up but shaded to him) stand a
// little above the rest of his row until he shows them, as a card room marks his hole cards.
void DrawOwnCards(const Player& seat) {
  const bool anyHidden =
      std::any_of(seat.cards.begin(), seat.cards.end(), [](const Card& card) { return card.dimmed; });
  if (!seat.IsHuman() || seat.cardsShown || !anyHidden) {
    DrawCardList(seat.cards);
    return;
  }
  std::vector<Card> marked = seat.cards;
  for (Card& card : marked)
    if (card.dimmed) card.position.y += HiddenCardLift;
  DrawCardList(marked);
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
    return view;
  }
  Geometry(seat, view);
  AddWindow(seat, view, moment.toAct);
  AddUnderWindow(seat, view, kind, moment.omahaRule);
  AddMarker(seat, view);
  view.litCards = LitCards(seat, kind, revealed, moment.omahaRule);
  if (WinShown(seat, revealed))
    AddWinnerLine(seat, view);
  else
    AddMoneyLine(seat, view);
  AddActionWords(seat, view);
  return view;
}

void DrawSeatView(Player& seat, const SeatView& view) {
  if (!view.visible) return;
  if (!view.cardsOnly) {
    SetProjectionMode(1);
    for (const SeatItem& item : view.beforeCards) DrawItem(seat, item);
  }
  // At the showdown the shown hand is lit; before it the player's own hidden cards stand out.
  if (view.litCards.bits != 0)
    DrawLitCards(seat.cards, view.litCards);
  else
    DrawOwnCards(seat);
  if (view.cardsOnly) return;
  DrawCardList(seat.discards);
  for (const SeatItem& item : view.afterCards) DrawItem(seat, item);
}

void DrawSeat(Player& seat, GameKind kind, const SeatMoment& moment) {
  DrawSeatView(seat, LayoutSeat(seat, kind, moment));
}
