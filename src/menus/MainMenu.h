#pragma once
// The home screen of the game: background, title, the current profile's name and money, a footer
// and a column of six tabs on the right ("ContinueGame", "NewGame", "Options", "Profile",
// "Credits", "Quit"). The left part shows the panel of the open tab. The menu owns its panels
// and two modal dialogs (quit, new profile) and drives them itself; while a dialog is open the
// rest of the menu lies under a veil and gets no input: translucent white behind the quit dialog,
// a dark dimming behind the new-profile dialog that leaves the menu readable.
//
// Panels and dialogs answer Update with a code:
//   0    a dialog is finished and is closed
//   1    nothing to do
//   100  the profile panel asks for the new-profile dialog
//   101  the profile panel made another profile current
//   102  the profile panel deleted a profile and made another current
//   103  the options panel changed the language: the tabs and every panel are built anew in it,
//        and the options panel stays open
//   104  the profile panel asks for the statistics panel (StatisticsMenu), which is read anew
//   105  the statistics panel goes back to the profile panel
//   106  the statistics panel asks for the list of recent hands (HandListMenu), which is read anew
//   107  the list of recent hands goes back to the statistics panel
// On 101 and 102, and whenever another profile has become current (a new one was created), every
// panel and dialog is built anew, so all of them show the current profile.
//
// The open tab is shown as a disabled button in ActiveColor. A profile with a game in progress
// opens on the continue panel; one with less money than the smallest start money on the profile
// panel, with "ContinueGame" and "NewGame" disabled; any other on the new game panel.
//
// Constructing the menu starts music track 1; destroying it destroys the panels, then halts the
// music. On a first start (the store's firstRun flag, which the menu clears) the new-profile
// dialog is open at once. A menu built as the player leaves the replay table of a past hand
// (handhistory/ReplayChoice.h) opens on the list of recent hands with the hand he watched still
// selected; the profile tab is lit while the statistics panel or the list is open.
#include <memory>
#include <string>

#include "ui/Screen.h"

class ContinueGameMenu;
class MakeGameMenu;
class OptionsMenu;
class ProfileMenu;
class CreditsMenu;
class StatisticsMenu;
class HandListMenu;
class QuitMenu;
class MakeNewProfileMenu;

class MainMenu : public Screen {
 public:
  MainMenu();
  ~MainMenu() override;

  void Draw() override;
  int Update() override;  // always 1
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  // "<name>   $<money>", or "<name>   <Bankrot text>" below the smallest start money; empty while
  // no profile exists.
  std::string ProfileLine() const;
  // Alpha of the veil: 0 to 200 over the second after "Quit", then 200.
  int VeilAlpha();

  Screen* OpenPanel() const { return openPanel; }
  bool QuitDialogOpen() const { return quitDialogOpen; }
  bool NameDialogOpen() const { return nameDialogOpen; }
  ContinueGameMenu* ContinuePanel() const { return continuePanel.get(); }
  MakeGameMenu* NewGamePanel() const { return newGamePanel.get(); }
  OptionsMenu* OptionsPanel() const { return optionsPanel.get(); }
  ProfileMenu* ProfilePanel() const { return profilePanel.get(); }
  CreditsMenu* CreditsPanel() const { return creditsPanel.get(); }
  StatisticsMenu* StatisticsPanel() const { return statisticsPanel.get(); }
  HandListMenu* HandListPanel() const { return handListPanel.get(); }
  QuitMenu* QuitDialog() const { return quitDialog.get(); }
  MakeNewProfileMenu* NameDialog() const { return nameDialog.get(); }

  static const char* const TabNames[6];

 private:
  void BuildPanels();
  void DestroyPanels();
  void RefreshTabs();
  void SpeakNewLanguage();
  void RecolourTabs(const std::string& pressedTab);
  Screen* PanelOfTab(const std::string& tab) const;
  void OpenStatistics();
  void OpenHandList();
  void LightProfileTab();

  bool quitDialogOpen = false;
  bool nameDialogOpen = false;
  bool drawn = false;  // a frame of the menu has been drawn
  Timer veilTimer;
  Screen* openPanel = nullptr;
  std::string panelsProfile;  // the profile the panels were built for
  std::unique_ptr<ContinueGameMenu> continuePanel;
  std::unique_ptr<MakeGameMenu> newGamePanel;
  std::unique_ptr<OptionsMenu> optionsPanel;
  std::unique_ptr<ProfileMenu> profilePanel;
  std::unique_ptr<MakeNewProfileMenu> nameDialog;
  std::unique_ptr<CreditsMenu> creditsPanel;
  std::unique_ptr<StatisticsMenu> statisticsPanel;
  std::unique_ptr<HandListMenu> handListPanel;
  std::unique_ptr<QuitMenu> quitDialog;
};

// The main menu as the main loop's screen.
std::unique_ptr<Screen> MakeMainMenuScreen();
