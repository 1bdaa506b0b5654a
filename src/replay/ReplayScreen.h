#pragma once
// The replay table: a past hand of the player's (handhistory/ReplayChoice.h) played again on the
// table as it was dealt, step by step (replay/HandReplay.h). It plays on by itself at the pace of
// the game's speed setting, or one step at a time.
//
// Buttons and keys: "ReplayPrevious" or Left steps back, "ReplayNext" or Right steps on,
// "ReplayPlay" or Space plays on by itself or pauses (from the start again at the end), Home and
// End go to the start and the end of the hand, a click on the bare table ends the animations of
// the step at once, "ReplayHelpButton" or H shows or hides the page of help (and pauses), "ReplayClose" or
// Escape (which closes the help first) goes back to the list of hands in the main menu. Without a
// chosen hand the screen goes back to the main menu at once.
#include <memory>
#include <optional>
#include <string>

#include "base/Timer.h"
#include "replay/HandReplay.h"
#include "ui/Screen.h"

class ReplayScreen : public Screen {
 public:
  ReplayScreen();

  void Draw() override;
  int Update() override;
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  // Null when no hand was chosen.
  HandReplay* Replay() { return replay ? &*replay : nullptr; }
  bool Playing() const { return playing; }
  bool HelpShown() const { return helpShown; }
  // "Step 12 / 40".
  std::string StepLine() const;

  // The page of help (topic "HandListHelp") lies in this box.
  static constexpr float HelpLeft = 200, HelpTop = 110, HelpWidth = 624, HelpBottom = 520;

 private:
  void Leave();
  void SetPlaying(bool play);
  bool AnimationsDone();
  void UpdateButtons();
  void DrawTexts();
  void DrawHelp();

  std::optional<HandReplay> replay;
  bool playing = false;
  bool helpShown = false;
  Timer stepTimer;  // the rest after a step before the next plays by itself
};

std::unique_ptr<Screen> MakeReplayScreen();
