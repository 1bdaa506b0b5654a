#include "menus/MainMenu.h"

#include <cstdio>

#include "audio/Music.h"
#include "handhistory/ReplayChoice.h"
#include "gfx/Draw.h"
#include "gfx/Frame.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "gfx/TextureManager.h"
#include "menus/ContinueGameMenu.h"
#include "menus/CreditsMenu.h"
#include "menus/HandListMenu.h"
#include "menus/MakeGameMenu.h"
#include "menus/MakeNewProfileMenu.h"
#include "menus/OptionsMenu.h"
#include "menus/ProfileMenu.h"
#include "menus/QuitMenu.h"
#include "menus/StatisticsMenu.h"
#include "profile/ProfileStore.h"
#include "text/TextTable.h"

namespace {

constexpr int FinishedCode = 0;
constexpr int NewProfileCode = 100;
constexpr int ProfileChangedCode = 101;
constexpr int ProfileDeletedCode = 102;

constexpr int MaxVeilAlpha = 200;
constexpr ColorWord NameDialogVeil = MakeColor(0, 0, 0, 150);

bool IsBankrupt() { return TheProfileStore().currentProfile.money < BankruptBelow; }

}  // namespace

const char* const MainMenu::TabNames[6] = {"ContinueGame", "NewGame", "Options", "Profile", "Credits", "Quit"};

MainMenu::MainMenu() {
  TextureManager& textures = TheTextureManager();
  textures.Load(Textures, "GlowEffect", "Data/Graphics/Player/glow.bmp");
  textures.Load(Textures, "Background", "Data/Graphics/Backgrounds/menubackground.bmp");
  textures.Load(Textures, "Button", "Data/Graphics/Interface/Buttons/menubutton.bmp");
  textures.Load(Textures, "ShortButton", "Data/Graphics/Interface/Buttons/shortbutton.bmp");
  textures.Load(Textures, "Title", "Data/Graphics/Interface/title.bmp");
  textures.Load(Textures, "ProfileList", "Data/Graphics/Interface/profilelist.bmp");

  PlayTrack(1);

  TextTable& texts = TheTextTable();
  for (int i = 0; i < 6; ++i)
    Buttons.AddButton(TabNames[i], 724, 185 + 90 * i, 256, 64, 256, 64, texts.GetText(TabNames[i]), 30, TextColor,
                      HoverColor, "Button");

  BuildPanels();
  RefreshTabs();

  ProfileStore& store = TheProfileStore();
  quitDialogOpen = false;
  nameDialogOpen = store.firstRun;
  store.firstRun = false;

  // Back from the replay table: the list he chose the hand from, with that hand selected.
  if (TakeReturnToHandList() && !nameDialogOpen && !store.profiles.empty()) {
    OpenHandList();
    if (const ReadHand* watched = HandToReplay()) handListPanel->SelectHand(watched->number);
  }
}

MainMenu::~MainMenu() {
  DestroyPanels();
  HaltMusic();
}

void MainMenu::BuildPanels() {
  continuePanel = std::make_unique<ContinueGameMenu>();
  newGamePanel = std::make_unique<MakeGameMenu>();
  optionsPanel = std::make_unique<OptionsMenu>();
  profilePanel = std::make_unique<ProfileMenu>();
  creditsPanel = std::make_unique<CreditsMenu>();
  statisticsPanel = std::make_unique<StatisticsMenu>();
  handListPanel = std::make_unique<HandListMenu>();
  quitDialog = std::make_unique<QuitMenu>();
  nameDialog = std::make_unique<MakeNewProfileMenu>();
  openPanel = newGamePanel.get();
  panelsProfile = TheProfileStore().currentProfile.name;
}

void MainMenu::DestroyPanels() {
  openPanel = nullptr;
  continuePanel.reset();
  newGamePanel.reset();
  optionsPanel.reset();
  profilePanel.reset();
  creditsPanel.reset();
  statisticsPanel.reset();
  handListPanel.reset();
  quitDialog.reset();
  nameDialog.reset();
}

void MainMenu::RefreshTabs() {
  for (const char* tab : TabNames) {
    Buttons.SetEnabled(tab, true);
    Buttons.SetColors(tab, TextColor, HoverColor);
  }
  if (HasGameToContinue()) {
    openPanel = continuePanel.get();
    Buttons.SetEnabled("ContinueGame", false);
    Buttons.SetColors("ContinueGame", ActiveColor, ActiveColor);
  } else if (IsBankrupt()) {
    openPanel = profilePanel.get();
    Buttons.SetEnabled("ContinueGame", false);
    Buttons.SetColors("ContinueGame", DisabledColor, HoverColor);
    Buttons.SetEnabled("NewGame", false);
    Buttons.SetColors("NewGame", DisabledColor, HoverColor);
    Buttons.SetEnabled("Profile", false);
    Buttons.SetColors("Profile", ActiveColor, HoverColor);
  } else {
    openPanel = newGamePanel.get();
    Buttons.SetEnabled("ContinueGame", false);
    Buttons.SetColors("ContinueGame", DisabledColor, HoverColor);
    Buttons.SetEnabled("NewGame", false);
    Buttons.SetColors("NewGame", ActiveColor, HoverColor);
  }
}

void MainMenu::RecolourTabs(const std::string& pressedTab) {
  bool savedGame = HasGameToContinue();
  for (const char* tab : TabNames) {
    Buttons.SetEnabled(tab, true);
    Buttons.SetColors(tab, TextColor, HoverColor);
    if (pressedTab == tab) {
      Buttons.SetEnabled(tab, false);
      Buttons.SetColors(tab, ActiveColor, ActiveColor);
    }
    if (std::string(tab) == "ContinueGame" && !savedGame) {
      Buttons.SetEnabled(tab, false);
      Buttons.SetColors(tab, DisabledColor, DisabledColor);
    }
  }
}

void MainMenu::OpenStatistics() {
  statisticsPanel->Reload();
  openPanel = statisticsPanel.get();
  LightProfileTab();
}

void MainMenu::OpenHandList() {
  handListPanel->Reload();
  openPanel = handListPanel.get();
  LightProfileTab();
}

// The statistics and the hands belong to the profile tab, which stays lit and takes the player
// back.
void MainMenu::LightProfileTab() {
  RecolourTabs("");
  Buttons.SetColors("Profile", ActiveColor, HoverColor);
}

Screen* MainMenu::PanelOfTab(const std::string& tab) const {
  if (tab == "ContinueGame") return continuePanel.get();
  if (tab == "NewGame") return newGamePanel.get();
  if (tab == "Options") return optionsPanel.get();
  if (tab == "Profile") return profilePanel.get();
  if (tab == "Credits") return creditsPanel.get();
  return nullptr;
}

int MainMenu::Update() {
  // The options panel's pictures come in one a pass once the menu is on screen and the loading
  // picture has faded: neither the first frame nor the fade waits for them. A panel opened
  // sooner reads what it lacks as it is drawn.
  if (drawn && !LoadingPictureShown()) optionsPanel->LoadNextPreview();
  std::string pressed = Buttons.TakePressed();
  if (quitDialogOpen) {
    if (quitDialog->Update() == FinishedCode) quitDialogOpen = false;
  } else if (!nameDialogOpen) {
    Screen* tabPanel = PanelOfTab(pressed);
    if (tabPanel) {
      openPanel = tabPanel;
      RecolourTabs(pressed);
    } else if (pressed == "Quit") {
      quitDialogOpen = true;
      veilTimer.Start(1.0);
    }
    if (IsBankrupt()) {
      Buttons.SetEnabled("NewGame", false);
      Buttons.SetColors("NewGame", DisabledColor, HoverColor);
    }

    int code = openPanel->Update();
    if (code == NewProfileCode) {
      nameDialogOpen = true;
    } else if (code == ProfileChangedCode || code == ProfileDeletedCode) {
      DestroyPanels();
      BuildPanels();
      RefreshTabs();
    } else if (code == OptionsMenu::TextsChangedCode) {
      SpeakNewLanguage();
    } else if (code == ProfileMenu::StatisticsCode) {
      OpenStatistics();
    } else if (code == StatisticsMenu::BackCode) {
      openPanel = profilePanel.get();
      RecolourTabs("Profile");
    } else if (code == StatisticsMenu::HandListCode) {
      OpenHandList();
    } else if (code == HandListMenu::BackCode) {
      OpenStatistics();
    }
    if (quitDialogOpen && quitDialog->Update() == FinishedCode) quitDialogOpen = false;
  }
  if (nameDialogOpen && nameDialog->Update() == FinishedCode) {
    RefreshTabs();
    nameDialogOpen = false;
  }
  // The panels hold what the profile can pay for; a profile that became current some other way
  // than through the profile panel (the new-profile dialog) needs them built again as well.
  if (TheProfileStore().currentProfile.name != panelsProfile) {
    DestroyPanels();
    BuildPanels();
    RefreshTabs();
  }
  return 1;
}

// Every text of the menu is read anew; the player stays on the options panel he chose in.
void MainMenu::SpeakNewLanguage() {
  TextTable& texts = TheTextTable();
  for (const char* tab : TabNames) Buttons.SetCaption(tab, texts.GetText(tab));
  DestroyPanels();
  BuildPanels();
  RefreshTabs();
  openPanel = optionsPanel.get();
  RecolourTabs("Options");
  if (IsBankrupt()) {
    Buttons.SetEnabled("NewGame", false);
    Buttons.SetColors("NewGame", DisabledColor, HoverColor);
  }
}

std::string MainMenu::ProfileLine() const {
  // Before the first profile exists there is nobody to name, and nobody is bankrupt.
  if (TheProfileStore().profiles.empty()) return "";
  const Profile& profile = TheProfileStore().currentProfile;
  char line[256];
  if (profile.money >= BankruptBelow)
    std::snprintf(line, sizeof line, "%s   $%i", profile.name.c_str(), profile.money);
  else
    std::snprintf(line, sizeof line, "%s   %s", profile.name.c_str(), TheTextTable().GetText("Bankrot").c_str());
  return line;
}

int MainMenu::VeilAlpha() {
  if (veilTimer.Expired()) return MaxVeilAlpha;
  return int(veilTimer.Elapsed() * MaxVeilAlpha);
}

void MainMenu::Draw() {
  drawn = true;
  SetProjectionMode(1);
  DrawImage(0, 0, 1024, 1024, "Background");
  DrawRotatedQuad(854, 60, 512, 256, 0, TheTextureManager().Get("Title"));
  DrawText(ProfileLine(), 377, 730, 30, AlignCenter, false);
  SetColor(OpaqueBlack);
  DrawTextByKey("CopyRight", 1011, 741, AlignRight);
  SetColor(OpaqueWhite);
  DrawTextByKey("CopyRight", 1010, 740, AlignRight);

  openPanel->Draw();
  Buttons.Draw();

  Screen* dialog = quitDialogOpen ? static_cast<Screen*>(quitDialog.get())
                   : nameDialogOpen ? static_cast<Screen*>(nameDialog.get())
                                    : nullptr;
  if (dialog) {
    // The new-profile dialog dims the menu rather than washing it out: its white texts stay
    // readable behind the dialog, as the context the new profile is made in.
    if (dialog == nameDialog.get())
      SetColor(NameDialogVeil);
    else
      SetColor(MakeColor(255, 255, 255, uint8_t(VeilAlpha())));
    DrawQuad(0, 0, 1024, 768, 0);
    dialog->Draw();
  }
}

int MainMenu::HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) {
  if (quitDialogOpen) {
    quitDialog->HandleMessage(message, wParam, lParam);
  } else if (nameDialogOpen) {
    nameDialog->HandleMessage(message, wParam, lParam);
  } else {
    Buttons.RouteMouse(message);
    openPanel->HandleMessage(message, wParam, lParam);
  }
  if (message == Msg::MusicEvent) HandleMusicEvents();
  return 0;
}

std::unique_ptr<Screen> MakeMainMenuScreen() { return std::make_unique<MainMenu>(); }
