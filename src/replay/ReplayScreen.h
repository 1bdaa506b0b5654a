#pragma once
// The replay table: a past hand of the player's (handhistory/ReplayChoice.h) played again on the
// table as it was dealt, step by step (replay/HandReplay.h). It opens paused at its first step and
// plays on by itself at a pace of its own, the replay speed of settings.ini (slow, normal, fast;
// the table's pace while it is shown, whatever the game speed), or one step at a time. At the last
// step of a hand that ended a seat's tournament, a box over the board gives the finishing places
// and the winner's prize.
//
// Buttons and keys: "ReplayPrevious" or Left steps back, "ReplayNext" or Right steps on,
// "ReplayPlay" or Space plays on by itself or pauses (from the start again at the end), Home and
// End go to the start and the end of the hand, "ReplaySpeed" or S changes the replay speed (and
// stores it in settings.ini), a click on the bare table ends the animations of
// the step at once, "ReplayHelpButton" or H shows or hides the page of help (and pauses), "ReplayClose" or
// Escape (which closes the help first) goes back to the list of hands in the main menu. Without a
// chosen hand the screen goes back to the main menu at once.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Timer.h"
#include "replay/HandReplay.h"
#include "ui/Screen.h"

class ReplayScreen : public Screen {
 public:
  ReplayScreen();
  ~ReplayScreen() override;

  void Draw() override;
  int Update() override;
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  // Null when no hand was chosen.
  HandReplay* Replay() { return replay ? &*replay : nullptr; }
  bool Playing() const { return playing; }
  bool HelpShown() const { return helpShown; }
  // "Step 12 / 40".
  std::string StepLine() const;
  // The lines of the finishing places at the last step, best place first; empty at any other step
  // and for a hand that ended nobody's tournament.
  std::vector<std::string> FinishLines() const;

  // The page of help (topic "HandListHelp") lies in this box.
  static constexpr float HelpLeft = 200, HelpTop = 110, HelpWidth = 624, HelpBottom = 520;

 private:
  void Leave();
  void SetPlaying(bool play);
  bool AnimationsDone();
  void UpdateButtons();
  void DrawTexts();
  void DrawHelp();
  void DrawFinishes();
  void ApplyReplaySpeed();

  std::optional<HandReplay> replay;
  bool playing = false;
  bool helpShown = false;
  Timer stepTimer;  // the rest after a step before the next plays by itself
};

std::unique_ptr<Screen> MakeReplayScreen();
