#include "replay/ReplayScreen.h"

#include <algorithm>
#include <utility>

#include "base/CodePage.h"
#include "base/Format.h"
#include "cards/CardAnimation.h"
#include "cards/TablePace.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "handhistory/RecentHands.h"
#include "handhistory/ReplayChoice.h"
#include "platform/Messages.h"
#include "settings/PlayerSettings.h"
#include "table/TablePictures.h"
#include "table/TableProfile.h"
#include "tablemodel/PlayerHandValue.h"
#include "tableview/PotDisplay.h"
#include "tableview/SeatDisplay.h"
#include "tableview/WinningCards.h"
#include "text/TextTable.h"
#include "ui/HelpTopicBox.h"
#include "ui/ScreenColors.h"
#include "ui/ScreenRequests.h"

namespace {

constexpr ColorWord LeaveText = MakeColor(255, 255, 255, 255);
constexpr ColorWord TitleColor = MakeColor(255, 244, 190, 255);
constexpr ColorWord HelpFill = MakeColor(0, 0, 0, 215);
constexpr float FinishesMiddleY = 325;  // the board's middle on screen

constexpr ReplaySpeed NextSpeed[] = {ReplaySpeed::Normal, ReplaySpeed::Fast, ReplaySpeed::Slow};  // by ReplaySpeed
const char* const SpeedKeys[] = {"ReplaySpeedSlow", "ReplaySpeedNormal", "ReplaySpeedFast"};

std::string Replaced(std::string text, const char* mark, const std::string& value) {
  const size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, std::string(mark).size(), value);
  return text;
}

}  // namespace

ReplayScreen::ReplayScreen() {
  const ReadHand* hand = HandToReplay();
  GameParams params = TableParams();
  if (hand) {
    replay.emplace(*hand, params);
    params = replay->Params();
  }
  LoadTablePictures(Textures, params);
  SetCamera({0, 0, -1200}, {0, 0, 0}, {0, 1, 0});
  TextTable& texts = TheTextTable();
  auto keyed = [&](const char* name, int x, int y, int w, int h, const char* key, ColorWord text, const char* picture) {
    Buttons.AddButton(name, x, y, w, h, 0, 0, texts.GetText(key), int(texts.GetNumber(key)), text, CaptionHoverColor, picture);
  };
  keyed("ReplayPrevious", 50, 703, 256, 64, "ReplayPrevious", CaptionColor, "Button");
  keyed("ReplayPlay", 384, 703, 256, 64, "ReplayPlay", CaptionColor, "Button");
  keyed("ReplayNext", 718, 703, 256, 64, "ReplayNext", CaptionColor, "Button");
  keyed("ReplayClose", 5, 5, 128, 64, "ReplayClose", LeaveText, "ShortButton");
  keyed("ReplayHelpButton", 891, 5, 128, 64, "ReplayHelpButton", LeaveText, "ShortButton");
  keyed("ReplaySpeed", 758, 5, 128, 64, "ReplaySpeedNormal", LeaveText, "ShortButton");
  ApplyReplaySpeed();
  // Paused at the first step: the player starts it when he has seen the seats.
  SetPlaying(false);
  UpdateButtons();
}

ReplayScreen::~ReplayScreen() { SetTablePaceOverride(0); }

void ReplayScreen::ApplyReplaySpeed() {
  const ReplaySpeed speed = CurrentSettings().replaySpeed;
  SetTablePaceOverride(ReplayTimeScale(speed));
  Buttons.SetCaption("ReplaySpeed", TheTextTable().GetText(SpeedKeys[int(speed)]));
}

void ReplayScreen::Leave() {
  ReturnToHandList();
  Requests().mainMenu = true;
}

void ReplayScreen::SetPlaying(bool play) {
  playing = play;
  TextTable& texts = TheTextTable();
  Buttons.SetCaption("ReplayPlay", texts.GetText(play ? "ReplayPause" : "ReplayPlay"));
}

bool ReplayScreen::AnimationsDone() {
  TableState& table = replay->table;
  if (!table.board.AnimationsDone()) return false;
  for (const Player& seat : table.players)
    if (!seat.AnimationsDone()) return false;
  return true;
}

// A step that cannot be taken (back at the start, on at the end) greys its button.
void ReplayScreen::UpdateButtons() {
  const bool any = replay.has_value();
  const std::pair<const char*, bool> states[] = {{"ReplayPrevious", any && replay->Position() > 0},
                                                 {"ReplayNext", any && !replay->AtEnd()},
                                                 {"ReplayPlay", any}};
  for (const auto& [name, enabled] : states) {
    Buttons.SetEnabled(name, enabled);
    Buttons.SetColors(name, enabled ? CaptionColor : DisabledColor, enabled ? CaptionHoverColor : DisabledColor);
  }
}

int ReplayScreen::Update() {
  if (!replay) {
    Leave();
    return 1;
  }
  const std::string pressed = Buttons.TakePressed();
  if (pressed == "ReplayClose") {
    Leave();
    return 1;
  }
  if (pressed == "ReplaySpeed") {
    PlayerSettings settings = CurrentSettings();
    settings.replaySpeed = NextSpeed[int(settings.replaySpeed)];
    SetCurrentSettings(settings);
    SaveSettings();
    ApplyReplaySpeed();
  }
  if (pressed == "ReplayHelpButton") {
    helpShown = !helpShown;
    // The hand waits while the player reads.
    if (helpShown) SetPlaying(false);
  }
  if (pressed == "ReplayPrevious") {
    SetPlaying(false);
    replay->Back();
  } else if (pressed == "ReplayNext") {
    SetPlaying(false);
    replay->Forward();
  } else if (pressed == "ReplayPlay") {
    if (!playing && replay->AtEnd()) replay->GoTo(0);
    SetPlaying(!playing);
    stepTimer.Start(0);
  }
  TableState& table = replay->table;
  table.deck.UpdateAnimations();
  table.board.UpdateAnimations();
  for (Player& seat : table.players) seat.UpdateAnimations();
  if (playing && stepTimer.Expired() && AnimationsDone()) {
    if (replay->Forward()) stepTimer.Start(Paced(replay->PauseAfter(replay->Position() - 1)));
    if (replay->AtEnd()) SetPlaying(false);
  }
  UpdateButtons();
  return 1;
}

std::string ReplayScreen::StepLine() const {
  if (!replay) return "";
  return Format("%s %d / %d", TheTextTable().GetText("ReplayStep").c_str(), int(replay->Position()),
                int(replay->StepCount()));
}

void ReplayScreen::Draw() {
  DrawTableBackground();
  if (replay) {
    TableState& table = replay->table;
    const GameKind kind = replay->Params().kind;
    // As at the table: the whole pot with the bets out, counted down with the winners' lines.
    const ChipView chipView = replay->chips.Layout(table);
    NoteBetsAdded(table.pot, chipView.betsAdded);
    DrawPot(table, kind);
    DrawChipPiles(chipView.resting);
    DrawCardList(table.deck.cards);
    SeatMoment moment{ShowdownRevealed(table.players), false};
    moment.omahaRule = OmahaRuleOf(replay->Params());
    std::vector<SeatView> views;
    for (Player& seat : table.players) views.push_back(LayoutSeat(seat, kind, moment));
    DrawTableSeats(table.players, views, table.board, kind, moment.omahaRule);
    DrawChipPiles(chipView.moving);
  }
  SetProjectionMode(1);
  SetColor(OpaqueWhite);
  Buttons.Draw();
  DrawTexts();
  if (helpShown)
    DrawHelp();
  else
    DrawFinishes();
}

std::vector<std::string> ReplayScreen::FinishLines() const {
  if (!replay || !replay->AtEnd()) return {};
  std::vector<ReadFinish> finishes = replay->Hand().finishes;
  std::stable_sort(finishes.begin(), finishes.end(),
                   [](const ReadFinish& a, const ReadFinish& b) { return a.place < b.place; });
  TextTable& texts = TheTextTable();
  std::vector<std::string> lines;
  for (const ReadFinish& finish : finishes) {
    const std::string name = Utf8ToCp1251(finish.name);
    if (finish.place == 1)
      lines.push_back(Replaced(Replaced(texts.GetText("ReplayFinishWon"), "%NAME%", name), "%PRIZE%",
                               std::to_string(finish.prize)));
    else
      lines.push_back(Replaced(Replaced(texts.GetText("ReplayFinishPlace"), "%NAME%", name), "%PLACE%",
                               std::to_string(finish.place)));
  }
  return lines;
}

// Over the middle of the board, where every table has room: the hand is over and the cards have
// been seen at the steps before.
void ReplayScreen::DrawFinishes() {
  const std::vector<std::string> lines = FinishLines();
  if (lines.empty()) return;
  TextTable& texts = TheTextTable();
  const float size = float(texts.GetNumber("ReplayFinishPlace"));
  float width = 0;
  for (const std::string& line : lines) width = std::max(width, MeasureText(line, size));
  const float height = (size + 8) * float(lines.size()) + 16;
  const float top = FinishesMiddleY - height / 2;
  DrawFramedQuad(512 - width / 2 - 24, top, width + 48, height, HelpFill, TitleColor, 0, 0);
  // The winner's line comes first, in the title's colour.
  const std::vector<ReadFinish>& finishes = replay->Hand().finishes;
  const bool won = std::any_of(finishes.begin(), finishes.end(), [](const ReadFinish& f) { return f.place == 1; });
  float y = top + 10;
  for (size_t i = 0; i < lines.size(); ++i) {
    SetColor(i == 0 && won ? TitleColor : OpaqueWhite);
    DrawText(lines[i], 512, y, size, AlignCenter, true);
    y += size + 8;
  }
  SetColor(OpaqueWhite);
}

// The page of help of the list of hands, which tells the replay's keys too, in a box over the
// felt between the top buttons and the bottom row.
void ReplayScreen::DrawHelp() {
  DrawFramedQuad(HelpLeft - 25, HelpTop - 25, HelpWidth + 50, HelpBottom - HelpTop + 50, HelpFill, OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  DrawHelpTopic("HandListHelp", HelpLeft, HelpTop, HelpWidth, HelpBottom);
}

// Under the pot panel, right of the deck: the one corner of the felt that no seat of any table
// takes.
void ReplayScreen::DrawTexts() {
  if (!replay) return;
  const ReadHand& hand = replay->Hand();
  const std::string lines[] = {TheTextTable().GetText("ReplayTitle") + " #" + std::to_string(hand.number),
                               HandGameText(hand), LocalDateAndTime(hand.startedAt)};
  SetColor(TitleColor);
  float y = 612;
  for (const std::string& line : lines) {
    DrawText(line, 1012, y, 17, AlignRight, true);
    y += 20;
  }
  SetColor(OpaqueWhite);
  DrawText(StepLine(), 1012, y + 2, 17, AlignRight, true);
}

int ReplayScreen::HandleMessage(uint32_t message, MessageParam wParam, MessageLong) {
  switch (message) {
    case Msg::KeyDown:
      switch (wParam) {
        case VKey::Right: Buttons.Press("ReplayNext"); break;
        case VKey::Left: Buttons.Press("ReplayPrevious"); break;
        case VKey::Space: Buttons.Press("ReplayPlay"); break;
        case VKey::Home:
          if (replay) replay->GoTo(0);
          SetPlaying(false);
          break;
        case VKey::End:
          if (replay) replay->GoTo(replay->StepCount());
          SetPlaying(false);
          break;
        case VKey::Escape:
          if (helpShown)
            helpShown = false;
          else
            Buttons.Press("ReplayClose");
          break;
        case 'H': Buttons.Press("ReplayHelpButton"); break;
        case 'S': Buttons.Press("ReplaySpeed"); break;
        default: break;
      }
      break;
    case Msg::MouseMove:
      Buttons.UpdateHover(false);
      break;
    case Msg::LeftButtonDown: {
      Buttons.UpdateHover(true);
      const std::string pressed = Buttons.TakePressed();
      if (!pressed.empty()) {
        Buttons.Press(pressed);
      } else if (replay) {
        // A click on the bare table: the step's animations end now.
        replay->GoTo(replay->Position());
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

std::unique_ptr<Screen> MakeReplayScreen() { return std::make_unique<ReplayScreen>(); }
