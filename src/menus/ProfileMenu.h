#pragma once
// The main menu's profile panel: the list of at most 8 profiles with one entry selected, the
// selected entry's money and statistics, the current profile's statistics, and the buttons "New",
// "Change", "Delete" and "Statistics". Deleting asks first in a DeleteProfileDialog, which gets
// all input while it is shown. The panel works on the process-wide profile store. The current
// profile's row carries a mark. A bankrupt current profile is told why no new game can start and
// offered "StartAgain" (StartAgainAfterBankruptcy, table/TableProfile.h), which answers 101 as a
// change of profile does.
//
// Update codes for the main menu: 1 nothing to do, 100 "New" was pressed (the main menu opens the
// new-profile dialog), 101 the selected profile was made current, 102 a profile was deleted and
// another made current, 104 (StatisticsCode) "Statistics" was pressed (the main menu opens the
// statistics panel of the current profile). After 101 and 102 the store holds the new current profile, loaded from
// its file, and the list file has been written.
#include <cstdint>
#include <memory>

#include "base/Timer.h"
#include "menus/DeleteProfileDialog.h"
#include "profile/Profile.h"
#include "ui/Screen.h"

class ProfileMenu : public Screen {
 public:
  static constexpr int StatisticsCode = 104;
  static constexpr int MaxProfiles = 8;

  ProfileMenu();
  ~ProfileMenu() override;

  void Draw() override;
  int Update() override;
  // While the delete dialog is shown every message goes to it; otherwise mouse moves hover and
  // left clicks press. Returns 0.
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  // Index into the profile list; 0 at construction, whichever profile is current.
  int32_t Selection() const { return selection; }
  bool DialogOpen() const { return dialogOpen; }
  // The selected profile's money ("<ProfileStatisticMoney> $<money>", or the "Bankrot" text below
  // the smallest start money); empty while the list is empty.
  std::string MoneyLine() const;
  // The delete dialog; it exists for the whole life of the panel.
  DeleteProfileDialog& Dialog() { return *deleteDialog; }

 private:
  void UpdateButtonStates(int count);
  int ConfirmDeletion(int count);
  void DrawSelectedEntry();
  void DrawCurrentProfile();
  void DrawNames();

  Timer pulseTimer;
  int32_t selection = 0;
  std::unique_ptr<DeleteProfileDialog> deleteDialog;
  bool dialogOpen = false;
};

// Percentage of games won, truncated towards zero; 0 when no game (or a negative count) was played.
int WinPercentage(const Profile& profile);
