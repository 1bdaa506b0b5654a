#include "menus/ProfileMenu.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/Format.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "gfx/TextureManager.h"
#include "profile/ProfileStore.h"
#include "table/TableProfile.h"
#include "text/TextTable.h"
#include "ui/ScreenColors.h"
#include "ui/SteppedPulse.h"

namespace {

constexpr ColorWord GreyedColor = MakeColor(255, 255, 255, 100);
constexpr ColorWord CurrentMarkColor = MakeColor(255, 200, 40, 255);

// The Statistics button's place: centred in the current profile's frame, or on its left with
// "StartAgain" on its right.
constexpr int StatisticsX = 242, StatisticsBesideX = 90, StartAgainX = 394, FrameButtonsY = 612;

// A bankrupt profile may start again; one with a game in progress has chips at its table.
bool OffersFreshStart() {
  const ProfileStore& store = TheProfileStore();
  return !store.profiles.empty() && store.currentProfile.money < BankruptBelow && !store.savedGame;
}

std::string ListButtonName(int i) { return "ListButton" + std::to_string(i); }

// Sets the colours along with the state, so that a button enabled again also loses its grey.
void SetButtonEnabled(ButtonPanel& buttons, const char* name, bool enabled) {
  buttons.SetEnabled(name, enabled);
  if (enabled)
    buttons.SetColors(name, CaptionColor, CaptionHoverColor);
  else
    buttons.SetColors(name, GreyedColor, GreyedColor);
}

void DrawStatisticLine(const std::string& text, float x, float y, float size) {
  DrawText(text, x, y, size, AlignCenter, true);
}

std::string GamesPlayedLine(const Profile& profile) {
  return Format("%s %i", TheTextTable().GetText("ProfileStatisticGamePlayed").c_str(), profile.gamesPlayed);
}

std::string WinLine(const Profile& profile) {
  return Format("%s %i%%", TheTextTable().GetText("ProfileStatisticGameWin").c_str(), WinPercentage(profile));
}

}  // namespace

// Whole percent, cut off and not rounded: 2 wins in 3 games give 66. Without games played the
// result is 0, which avoids dividing by zero.
int WinPercentage(const Profile& profile) {
  if (profile.gamesPlayed <= 0) return 0;
  return static_cast<int>(double(profile.gamesWon) / double(profile.gamesPlayed) * 100.0);
}

ProfileMenu::ProfileMenu() : deleteDialog(std::make_unique<DeleteProfileDialog>("")) {
  TextTable& texts = TheTextTable();
  auto keyed = [&](const char* name, int y, const char* key) {
    Buttons.AddButton(name, 74, y, 256, 64, 256, 64, texts.GetText(key), int(texts.GetNumber(key)), CaptionColor,
                      CaptionHoverColor, "Button");
  };
  keyed("New", 130, "ProfileNew");
  keyed("Change", 190, "ProfileChange");
  keyed("Delete", 250, "ProfileDelete");
  // Under the current profile's figures, in their frame.
  const bool freshStart = OffersFreshStart();
  Buttons.AddButton("Statistics", freshStart ? StatisticsBesideX : StatisticsX, FrameButtonsY, 256, 64, 256, 64,
                    texts.GetText("ProfileStatisticsButton"), int(texts.GetNumber("ProfileStatisticsButton")),
                    CaptionColor, CaptionHoverColor, "Button");
  Buttons.AddButton("StartAgain", StartAgainX, FrameButtonsY, 256, 64, 256, 64, texts.GetText("ProfileStartAgain"),
                    int(texts.GetNumber("ProfileStartAgain")), CaptionColor, CaptionHoverColor, "Button");
  Buttons.SetVisible("StartAgain", freshStart);
  Buttons.SetEnabled("StartAgain", freshStart);
  for (int i = 0; i < MaxProfiles; ++i)
    Buttons.AddButton(ListButtonName(i), 350, 136 + 41 * i, 310, 38, 310, 38, "", 0, CaptionColor, CaptionHoverColor,
                      "");
  TheTextureManager().Load(Textures, "ListGradient", "Data/Graphics/Interface/listgradient.bmp");
  // Greyed from the start, so that no click before the first Update can press a refused button.
  UpdateButtonStates(static_cast<int>(TheProfileStore().profiles.size()));
}

ProfileMenu::~ProfileMenu() = default;

void ProfileMenu::UpdateButtonStates(int count) {
  SetButtonEnabled(Buttons, "New", count < MaxProfiles);
  // Deleting needs a second profile, so the last one cannot be removed here; with a single profile
  // there is also nothing to change to.
  SetButtonEnabled(Buttons, "Delete", count > 1);
  SetButtonEnabled(Buttons, "Change", count > 1);
}

int ProfileMenu::Update() {
  ProfileStore& store = TheProfileStore();
  const int count = static_cast<int>(store.profiles.size());
  std::string pressed = Buttons.TakePressed();
  if (pressed == "New") return 100;
  if (pressed == "Statistics") return StatisticsCode;
  if (pressed == "StartAgain" && StartAgainAfterBankruptcy()) return 101;
  if (pressed == "Delete" && selection < count) {
    deleteDialog = std::make_unique<DeleteProfileDialog>(store.profiles[selection].name);
    dialogOpen = true;
    // The dialog takes the mouse now; the panel's button must not stay lit under it.
    Buttons.hovered.clear();
    return 1;
  }
  if (pressed == "Change" && selection < count) {
    store.currentIndex = selection;
    WriteProfileList(store);
    LoadProfile(store);
    return 101;
  }

  UpdateButtonStates(count);
  for (int i = 0; i < MaxProfiles && i < count; ++i)
    if (pressed == ListButtonName(i)) selection = i;

  if (dialogOpen) {
    int answer = deleteDialog->Update();
    if (answer == 1) return ConfirmDeletion(count);
    if (answer == 2) dialogOpen = false;
  }
  return 1;
}

int ProfileMenu::ConfirmDeletion(int count) {
  // Closed before the check below, so the dialog also goes away when the selected entry no longer
  // exists.
  dialogOpen = false;
  if (selection >= count) return 1;
  ProfileStore& store = TheProfileStore();
  DeleteProfile(selection, store);
  // The entry that moved into the deleted one's place becomes current; after the last entry the
  // one before it does.
  if (selection >= count - 1) selection = count - 2;
  if (selection < 0) selection = 0;
  store.currentIndex = selection;
  WriteProfileList(store);
  LoadProfile(store);
  return 102;
}

int ProfileMenu::HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) {
  // Returning here keeps the panel's own buttons from being hovered or pressed under the open
  // dialog.
  if (dialogOpen) return deleteDialog->HandleMessage(message, wParam, lParam);
  Buttons.RouteMouse(message);
  return 0;
}

std::string ProfileMenu::MoneyLine() const {
  const ProfileStore& store = TheProfileStore();
  // Without any profile there is no money to speak of, and nobody is bankrupt.
  if (selection < 0 || selection >= static_cast<int>(store.profiles.size())) return "";
  const Profile& entry = store.profiles[selection];
  TextTable& texts = TheTextTable();
  std::string money = texts.GetText("ProfileStatisticMoney");
  // The limit itself still counts as money: 999 shows the bankrupt text, 1000 shows "$1000".
  return entry.money < BankruptBelow ? money + " " + texts.GetText("Bankrot")
                                     : Format("%s $%i", money.c_str(), entry.money);
}

void ProfileMenu::DrawSelectedEntry() {
  const ProfileStore& store = TheProfileStore();
  // With no valid selection this default profile is used, so the frame still gets its lines and
  // the list is not read out of range.
  Profile entry;
  if (selection >= 0 && selection < static_cast<int>(store.profiles.size())) entry = store.profiles[selection];

  DrawStatisticLine(entry.name, 202, 325, 20);
  DrawStatisticLine(MoneyLine(), 202, 355, 25);
  DrawStatisticLine(GamesPlayedLine(entry), 202, 385, 25);
  DrawStatisticLine(WinLine(entry), 202, 415, 25);
}

void ProfileMenu::DrawCurrentProfile() {
  const Profile& current = TheProfileStore().currentProfile;
  DrawStatisticLine(TheTextTable().GetText("ProfileStatistic"), 370, 495, 30);
  if (!Buttons.Button("StartAgain").visible) {
    DrawStatisticLine(GamesPlayedLine(current), 370, 545, 25);
    DrawStatisticLine(WinLine(current), 370, 575, 25);
    return;
  }
  // Bankrupt: the figures move up for the line that says why no new game can start.
  DrawStatisticLine(GamesPlayedLine(current), 370, 528, 25);
  DrawStatisticLine(WinLine(current), 370, 555, 25);
  DrawStatisticLine(TheTextTable().GetText("ProfileBankruptNote"), 370, 586,
                    float(TheTextTable().GetNumber("ProfileBankruptNote")));
}

void ProfileMenu::DrawNames() {
  const ProfileList& profiles = TheProfileStore().profiles;
  for (int i = 0; i < static_cast<int>(profiles.size()) && i < MaxProfiles; ++i) {
    float y = 140.0f + 41.0f * i;
    if (i == selection) {
      // The highlight is 350 pixels across: six pixels a step keep its redraws to about fifteen a second.
      const float s = SteppedPulse(3.0 * pulseTimer.Elapsed(), 0.8f, 1.2f, PulseStepForPixels(6, 350));
      SetColor(MakeColor(100, 100, 255, 255));
      DrawImage(505 - 175 * s, y + 20 - 20 * s, 350 * s, 40 * s, "ListGradient");
      SetColor(MakeColor(255, 200, 40, 255));
      DrawText(profiles[i].name, 505, y, 26, AlignCenter);
    } else {
      SetColor(OpaqueWhite);
      DrawText(profiles[i].name, 505, y + 5, 21, AlignCenter);
    }
    // The current profile carries a mark at the left of its row, whichever row is selected.
    if (i == TheProfileStore().currentIndex) {
      SetColor(CurrentMarkColor);
      DrawRotatedQuad(366, y + 20, 10, 10, 45, 0);
    }
  }
}

void ProfileMenu::Draw() {
  SetProjectionMode(1);
  SetColor(OpaqueBlack);
  DrawTextByKey("ProfileFull", 368, 61, AlignCenter);
  SetColor(OpaqueWhite);
  DrawTextByKey("ProfileFull", 367, 60, AlignCenter);
  DrawImage(247, 40, 512, 512, "ProfileList");

  DrawFramedQuad(80, 320, 245, 140, MakeColor(255, 255, 255, 0), OpaqueWhite, 0, 0);
  DrawFramedQuad(80, 480, 580, 200, MakeColor(255, 255, 255, 0), OpaqueWhite, 0, 0);
  SetColor(OpaqueWhite);
  DrawSelectedEntry();
  DrawCurrentProfile();
  DrawNames();

  SetColor(OpaqueWhite);
  Buttons.Draw();
  // Drawn last, so that the dialog covers the panel and its buttons.
  if (dialogOpen) deleteDialog->Draw();
}
