#include "menus/HandListMenu.h"

#include <algorithm>

#include "base/Format.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/SpriteSheet.h"
#include "gfx/TextDrawing.h"
#include "gfx/TextureManager.h"
#include "handhistory/HandHistory.h"
#include "handhistory/ReplayChoice.h"
#include "platform/AppWindow.h"
#include "profile/ProfileStore.h"
#include "text/TextTable.h"
#include "ui/HelpTopicBox.h"
#include "ui/ScreenColors.h"
#include "ui/ScreenRequests.h"

namespace {

// The statistics panel's look: its caption colours, frame and result colours.
constexpr ColorWord HeadingColor = MakeColor(255, 200, 40, 255);
constexpr ColorWord SelectedFill = MakeColor(255, 200, 40, 70);
constexpr ColorWord HoveredFill = MakeColor(255, 255, 255, 28);
constexpr ColorWord RuleColor = MakeColor(255, 255, 255, 45);

constexpr uint32_t HelpKey = 'H';

constexpr float FrameTop = 105, FrameHeight = 500;
constexpr float HeadingTop = 114, HeadingSize = 16;
constexpr float RowTextSize = 18;
// Columns: the date at its left edge, the game, the cards, the result at its right edge.
constexpr float DateX = 92, GameX = 242, CardsX = 392, ResultX = 648;
// A card picture's cell (the sheet's cells hold the card upright, with a margin at the sides) and
// the step from one card to the next, so that seven Stud cards fit their column.
constexpr int CardCell = 40;
constexpr float CardStep = 25;
constexpr float PagingTop = 566;

std::string Text(const char* key) { return TheTextTable().GetText(key); }

void Caption(ButtonPanel& buttons, const std::string& name, bool enabled, ColorWord disabled) {
  buttons.SetEnabled(name, enabled);
  buttons.SetColors(name, enabled ? CaptionColor : disabled, enabled ? CaptionHoverColor : disabled);
}

std::string ResultText(int64_t result) {
  return result > 0 ? Format("+%lld", (long long)result) : Format("%lld", (long long)result);
}

}  // namespace

HandListMenu::HandListMenu() {
  TextTable& texts = TheTextTable();
  auto button = [&](const char* name, int x, const char* key) {
    Buttons.AddButton(name, x, 620, 128, 64, 128, 50, texts.GetText(key), int(texts.GetNumber(key)), CaptionColor,
                      CaptionHoverColor, "ShortButton");
  };
  button("HandListBack", 80, "HandListBack");
  button("HandListReplay", 306, "HandListReplay");
  button("HandListHelp", 532, "HandListHelpButton");
  // The page switches are captions on the list's last line, left and right of the page number.
  auto paging = [&](const char* name, int x, const char* key) {
    Buttons.AddButton(name, x, int(PagingTop), 150, 32, 150, 32, texts.GetText(key), int(texts.GetNumber(key)),
                      CaptionColor, CaptionHoverColor, "");
  };
  paging("HandListPrevious", 90, "HandListPrevious");
  paging("HandListNext", 500, "HandListNext");
  UpdateButtons();
}

void HandListMenu::Reload() {
  // The cards are drawn from the player's card set, as at the table; read between two frames of
  // the menu, so without a loading frame.
  TheTextureManager().LoadQuietly(Textures, "CardSet", CardSetPath(TheProfileStore().params));
  if (TheProfileStore().profiles.empty()) {
    Show({});
    return;
  }
  Show(RecentHands(TheHandHistory().Folder(), TheProfileStore().currentProfile.name));
}

void HandListMenu::Show(std::vector<RecentHand> shown) {
  hands = std::move(shown);
  selected = 0;
  clickedRow = -1;
  helpShown = false;
  UpdateButtons();
}

bool HandListMenu::SelectHand(int64_t number) {
  for (size_t i = 0; i < hands.size(); ++i)
    if (hands[i].hand.number == number) {
      Select(int(i));
      return true;
    }
  return false;
}

int HandListMenu::PageCount() const { return std::max(1, (int(hands.size()) + RowsPerPage - 1) / RowsPerPage); }

void HandListMenu::Select(int index) {
  if (hands.empty()) return;
  const int chosen = std::clamp(index, 0, int(hands.size()) - 1);
  if (chosen != selected) clickedRow = -1;
  selected = chosen;
  UpdateButtons();
}

void HandListMenu::TurnPage(int pages) {
  const int page = std::clamp(Page() + pages, 0, PageCount() - 1);
  if (page != Page()) Select(page * RowsPerPage + selected % RowsPerPage);
}

void HandListMenu::Replay() {
  if (hands.empty()) return;
  ChooseHandToReplay(hands[size_t(selected)].hand);
  Requests().replay = true;
}

void HandListMenu::ClickRow(int row) {
  const int index = Page() * RowsPerPage + row;
  if (index >= int(hands.size())) return;
  if (index == clickedRow) {
    Buttons.Press("HandListReplay");
    return;
  }
  Select(index);
  clickedRow = index;
}

void HandListMenu::UpdateButtons() {
  const bool list = !helpShown;
  Caption(Buttons, "HandListReplay", list && !hands.empty(), DisabledColor);
  Caption(Buttons, "HandListPrevious", list && Page() > 0, DisabledColor);
  Caption(Buttons, "HandListNext", list && Page() + 1 < PageCount(), DisabledColor);
  Buttons.SetVisible("HandListReplay", list);
  Buttons.SetVisible("HandListPrevious", list && PageCount() > 1);
  Buttons.SetVisible("HandListNext", list && PageCount() > 1);
  Buttons.SetCaption("HandListHelp", Text(helpShown ? "HandListHideHelp" : "HandListHelpButton"));
}

int HandListMenu::Update() {
  const std::string pressed = Buttons.TakePressed();
  if (pressed == "HandListBack") {
    helpShown = false;
    UpdateButtons();
    return BackCode;
  }
  if (pressed == "HandListReplay") Replay();
  if (pressed == "HandListPrevious") TurnPage(-1);
  if (pressed == "HandListNext") TurnPage(1);
  if (pressed == "HandListHelp") {
    helpShown = !helpShown;
    UpdateButtons();
  }
  return 1;
}

int HandListMenu::HandleMessage(uint32_t message, MessageParam wParam, MessageLong) {
  Buttons.RouteMouse(message);
  // The rows lie clear of every button.
  if (message == Msg::LeftButtonDown && !helpShown && MouseX >= ListLeft &&
      MouseX < ListRight && MouseY >= RowsTop && MouseY < RowsTop + RowHeight * RowsPerPage)
    ClickRow(int((float(MouseY) - RowsTop) / RowHeight));
  if (message != Msg::KeyDown) return 0;
  if (wParam == VKey::Escape) Buttons.Press(helpShown ? "HandListHelp" : "HandListBack");
  if (wParam == HelpKey) Buttons.Press("HandListHelp");
  if (helpShown) return 0;
  // The list's keys act at once, in the order they come, so that several keys within one frame
  // end where they would one by one.
  if (wParam == VKey::Return || wParam == VKey::Space) Replay();
  if (wParam == VKey::Up) Select(selected - 1);
  if (wParam == VKey::Down) Select(selected + 1);
  if (wParam == VKey::Home) Select(0);
  if (wParam == VKey::End) Select(int(hands.size()) - 1);
  if (wParam == VKey::PageUp || wParam == VKey::Left) TurnPage(-1);
  if (wParam == VKey::PageDown || wParam == VKey::Right) TurnPage(1);
  return 0;
}

void HandListMenu::Draw() {
  SetProjectionMode(1);
  SetColor(OpaqueBlack);
  DrawTextByKey("HandListFull", 368, 61, AlignCenter);
  SetColor(OpaqueWhite);
  DrawTextByKey("HandListFull", 367, 60, AlignCenter);
  if (helpShown)
    DrawHelpPage();
  else
    DrawList();
  SetColor(OpaqueWhite);
  Buttons.Draw();
}

void HandListMenu::DrawList() {
  DrawFramedQuad(ListLeft, FrameTop, ListRight - ListLeft, FrameHeight, PanelFill, OpaqueWhite, 0, 0);
  if (hands.empty()) {
    SetColor(OpaqueWhite);
    DrawText(Text("HandListEmpty"), 370, 330, float(TheTextTable().GetNumber("HandListEmpty")), AlignCenter, true);
    return;
  }
  SetColor(HeadingColor);
  DrawText(Text("HandListDate"), DateX, HeadingTop, HeadingSize, AlignLeft, true);
  DrawText(Text("HandListGame"), GameX, HeadingTop, HeadingSize, AlignLeft, true);
  DrawText(Text("HandListCards"), CardsX, HeadingTop, HeadingSize, AlignLeft, true);
  DrawText(Text("HandListResult"), ResultX, HeadingTop, HeadingSize, AlignRight, true);
  SetColor(RuleColor);
  DrawQuad(ListLeft + 6, RowsTop - 3, ListRight - ListLeft - 12, 1, 0);

  const int first = Page() * RowsPerPage;
  for (int row = 0; row < RowsPerPage && first + row < int(hands.size()); ++row)
    DrawRow(hands[size_t(first + row)], RowsTop + RowHeight * float(row), first + row == selected);

  SetColor(OpaqueWhite);
  const std::string page = Format("%s %d / %d", Text("HandListPage").c_str(), Page() + 1, PageCount());
  DrawText(page, 370, PagingTop + 6, float(TheTextTable().GetNumber("HandListPage")), AlignCenter, true);
}

void HandListMenu::DrawRow(const RecentHand& entry, float top, bool isSelected) {
  const bool hovered = MouseX >= ListLeft && MouseX < ListRight && MouseY >= top && MouseY < top + RowHeight;
  if (isSelected || hovered) {
    SetColor(isSelected ? SelectedFill : HoveredFill);
    DrawQuad(ListLeft + 4, top, ListRight - ListLeft - 8, RowHeight - 2, 0);
  }
  const float textTop = top + (RowHeight - RowTextSize) / 2 - 1;
  SetColor(OpaqueWhite);
  DrawText(entry.when, DateX, textTop, RowTextSize, AlignLeft, true);
  DrawText(HandGameText(entry.hand), GameX, textTop, RowTextSize, AlignLeft, true);
  DrawCards(entry.cards, CardsX, top + (RowHeight - float(CardCell)) / 2);
  SetColor(entry.result > 0 ? WonColor : entry.result < 0 ? LostColor : OpaqueWhite);
  DrawText(ResultText(entry.result), ResultX, textTop, RowTextSize + 2, AlignRight, true);
}

void HandListMenu::DrawCards(const std::vector<Card>& cards, float left, float top) {
  SpriteSheet sprite;
  sprite.Setup("CardSet", CardCell, CardCell, 8, 8, 0, false);
  SetColor(OpaqueWhite);
  float x = left;
  for (const Card& card : cards) {
    sprite.frame = unsigned(FaceCell(card));
    sprite.Draw2D(int(x), int(top));
    x += CardStep;
  }
}

void HandListMenu::DrawHelpPage() {
  DrawFramedQuad(ListLeft, FrameTop, ListRight - ListLeft, FrameHeight, PanelFill, OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  DrawHelpTopic("HandListHelp", HelpLeft, HelpTop, HelpWidth, HelpBottom);
}
