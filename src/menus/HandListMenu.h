#pragma once
// The main menu's list of the current profile's recent hands (handhistory/RecentHands.h), opened
// from the statistics panel: a page of rows, newest first, each with the local date and time, the
// game (variant and betting), the player's own cards as card pictures (a card he never saw shown
// as its back) and his result in chips, green when he won and red when he lost. One row is
// selected; the chosen hand is replayed on the replay table (handhistory/ReplayChoice.h). A page
// of help can take the list's place.
//
// Buttons and keys: "HandListBack" or Escape goes back to the statistics panel (Escape closes the
// help page first); "HandListReplay", Return or Space replays the selected hand; Up and Down move
// the selection (across pages), Home and End to the newest and the oldest hand;
// "HandListPrevious", PageUp or Left and "HandListNext", PageDown or Right turn the page, the
// selection keeping its row; "HandListHelp" or H shows or hides the help page. A click on a row
// selects it, a second click on the same row (a double click) replays it.
//
// Update codes for the main menu: 1 nothing to do, 107 back to the statistics panel.
#include <cstdint>
#include <vector>

#include "handhistory/RecentHands.h"
#include "ui/Screen.h"

class HandListMenu : public Screen {
 public:
  static constexpr int BackCode = 107;
  static constexpr int RowsPerPage = 10;
  // The rows' place: row r of a page spans RowsTop + r * RowHeight to the next row's top, between
  // the list frame's left and right edges.
  static constexpr float ListLeft = 80, ListRight = 660;
  static constexpr float RowsTop = 140, RowHeight = 42;
  // The help page's text: the help topic "HandListHelp" (which covers the replay table too) wrapped
  // to HelpWidth, from HelpTop down to no further than HelpBottom.
  static constexpr float HelpLeft = 95, HelpTop = 115, HelpWidth = 550, HelpBottom = 600;

  // An empty list: nothing is read until it is opened (Reload).
  HandListMenu();

  // Reads the current profile's recent hands anew and selects the newest; the main menu calls it
  // each time it opens the list.
  void Reload();
  // The list for given hands, read from nowhere (tests); the newest (the first) is selected.
  void Show(std::vector<RecentHand> hands);
  // Selects the hand with this number; false (the selection unchanged) when it is not listed.
  bool SelectHand(int64_t number);

  void Draw() override;
  int Update() override;
  // Mouse moves hover, left clicks press buttons and pick rows; the keys above. Returns 0.
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  const std::vector<RecentHand>& Hands() const { return hands; }
  int Selected() const { return selected; }  // index in Hands(); 0 when the list is empty
  int Page() const { return selected / RowsPerPage; }
  int PageCount() const;
  bool HelpShown() const { return helpShown; }

 private:
  void Select(int index);
  void TurnPage(int pages);
  void Replay();
  void ClickRow(int row);
  void UpdateButtons();
  void DrawList();
  void DrawRow(const RecentHand& entry, float top, bool isSelected);
  void DrawCards(const std::vector<Card>& cards, float left, float top);
  void DrawHelpPage();

  std::vector<RecentHand> hands;
  int selected = 0;
  int clickedRow = -1;  // the hand clicked last, while no other selection came between
  bool helpShown = false;
};
