#pragma once
// The poker table screen: one human (seat 2) against one to seven computer seats. The three
// variants differ only in the flow of a hand (their Update and StepHand); the seats, betting,
// showdown, buttons and drawing are shared here.
//
// Each frame Update takes the pressed button into lastCommand, advances the card animations and
// then runs the variant's hand flow step and the betting step, both paced by stepTimer. Game
// time comes from the game clock, so the table plays at any speed without a window or sound.
//
// Everything of a game in progress lives in `table`; the rest is rebuilt with every table. The
// game parameters are those of the current profile when the table is built.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Timer.h"
#include "cards/HandValue.h"
#include "ai/TableOpponents.h"
#include "table/HumanOdds.h"
#include "tablemodel/GameParams.h"
#include "tablemodel/TableState.h"
#include "tableview/ChipStacks.h"
#include "tableview/SeatDisplay.h"
#include "ui/LoneKey.h"
#include "ui/Screen.h"

struct SeatNames;
struct RaiseLimits;

// The figures of one seat's notes as its window shows them: hands seen, then the shares of them
// it played, of them it raised before the flop, and of its decisions after the first round that
// were bets or raises ("-" before its first hand).
std::string SeatNotesLine(const SeatRecord& record);

class TheGame : public Screen {
 public:
  // Builds the table: pictures, camera, seats in a random rotation, buttons, then either the
  // saved game of the current profile (when it has not ended) or a fresh game whose start money
  // is charged to the profile. A profile that cannot pay is charged nothing: the table asks for
  // the main menu and its Update does nothing.
  TheGame();
  ~TheGame() override = default;

  void Draw() override;
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  TableState table;
  std::string lastCommand;       // the table button pressed most recently
  int32_t raiseAmount = 0;       // the human's chosen total for a raise; 0 when not chosen yet
  std::vector<std::string> usedNames;
  Timer stepTimer;               // paces the hand flow and the betting
  bool hurry = false;            // a click on the bare table: pending waits end at once
  ChipMotion chips;              // bets sliding into the pot, shares sliding to the winners

  const GameParams& Params() const { return params; }
  // Phases of the variant: the showdown and the game over.
  virtual int32_t ShowdownPhase() const = 0;
  virtual int32_t GameOverPhase() const = 0;

  // Betting (shared by the variants).
  int32_t HighestBet() const;              // largest bet of any seat, at least 0
  bool IsRoundComplete();                  // wraps current past the last seat first
  bool OnlyOneLeft() const;                // every seat but one has folded
  bool NoMoreBetting() const;              // one seat can still bet and it has matched the rest
  void ResetActions(int32_t except);       // all but the seat at `except` (-1: none) and all-ins
  void CollectBets();                      // bets into the pot, pots closed, the game saved
  bool HumanTurn(int32_t highest);         // false when the seat to act is not the human
  void ComputerTurn(int32_t highest);
  void StepBetting();                      // once per frame, after the hand flow step
  // The smallest and the largest total the seat to act may bet or raise to now, under the table's
  // rules and structure (tablemodel/BettingRules.h, LegalRaise): in a limit game both are the
  // round's fixed amount; in no-limit the largest is the seat's whole stack (money and bet).
  // Neither is above the stack: a seat that cannot pay the smallest raise may go all-in, so
  // minimum <= maximum always. {0, 0} when no seat is to act or no raise is offered.
  struct RaiseRange {
    int32_t minimum = 0;
    int32_t maximum = 0;
  };
  RaiseRange LegalRaiseTotals() const;
  // Keeps raiseAmount inside LegalRaiseTotals (nothing when no raise is offered).
  void ClampRaiseAmount();
  // The sizes of bets come from the legal totals rather than the house doubling: card-room rules,
  // or pot-limit betting.
  bool RuledSizes() const;
  void GrowStake();                        // the start of every hand: the stake doubles on schedule
  int32_t ActiveCount() const;             // seats neither folded nor all-in
  int32_t InHandCount() const;             // seats not folded, all-in or not

  // The human's raise-amount commands: in no-limit and pot-limit games only and on his turn (a
  // key pressed while another seat acts changes nothing), each keeping the total inside the
  // legal range afterwards. One step is the game's initial stake; halving and doubling land on
  // whole steps (the range's ends aside).
  bool HasRaiseControls() const { return params.betType != LimitBetting; }
  void RaiseMore();
  void RaiseLess();
  void RaiseDouble();
  void RaiseHalf();
  void RaiseAllIn();
  void RaiseToMinimum();
  // The pot after the seat to act has called, and a raise of `numerator`/`denominator` of it on
  // top of the highest bet (with nothing bet, that part of the pot).
  int32_t PotAfterCall() const;
  void RaiseByPotShare(int32_t numerator, int32_t denominator);
  // `notches` steps up (negative: down), for the mouse wheel.
  void RaiseBySteps(int32_t notches);
  // The slider: a logical x over its track sets the total, from the range's minimum at the left
  // end to its maximum at the right, on whole steps between.
  void RaiseFromSlider(int x);
  // The typed amount: digits and Backspace edit it; the total follows it inside the legal range.
  // TypedRaise is "" when nothing is being typed.
  void TypeRaiseDigit(char digit);
  void EraseRaiseDigit();
  const std::string& TypedRaise() const { return typedRaise; }

  // Where the controls lie (logical units): the presets' row above the slider's row.
  static constexpr int SliderX = 726, SliderY = 664, SliderWidth = 208, SliderHeight = 32;
  static constexpr int FieldX = 554, FieldY = 664, FieldWidth = 84, FieldHeight = 32;
  bool RaiseControlsShown();
  bool OverSlider(int x, int y) const;
  bool OverField(int x, int y) const;

  // The action buttons.
  void HideActionButtons();
  void ShowActionButtons(int32_t highest, int32_t bet, int32_t stake);
  void SkipAnimations();
  void DrawRaiseControls();

  // A fold while checking is free asks first (unless the player turned the question off): the
  // answer buttons "FoldYes" (Return) and "FoldNo" (Escape) stand in for the action buttons.
  bool FoldQuestionOpen() const { return foldQuestion; }
  void DrawFoldQuestion();

  // Drawing: the background with the outcome of a finished game, the pot panel, the deck, every
  // seat and the board, the buttons and the labels of the raise controls.
  void DrawTableBase();
  // The seats as the last Draw laid them out (seat number and view), in turn order.
  const std::vector<std::pair<int32_t, SeatView>>& DrawnSeats() const { return drawnSeats; }

  // The player's win chance beside his seat, on request: the "Odds" button and the O key switch
  // it on and off, remembered in the player's settings (off at first). ShownOdds is the figure
  // drawn now, nullopt when it is off or the player is not in a hand.
  void ToggleOdds();
  bool OddsShown() const { return showOdds; }
  std::optional<double> ShownOdds();
  void DrawOdds();
  HumanOdds odds;
  // The "Odds" button left of the player's window, between the deck and his cards, clear of the
  // raise controls right of him; the figure stands under it.
  static constexpr int OddsButtonX = 215, OddsButtonY = 556, OddsButtonWidth = 84, OddsButtonHeight = 42;
  static constexpr int OddsFigureX = OddsButtonX + OddsButtonWidth / 2;  // the figure's centre line
  static constexpr int OddsFigureTop = OddsButtonY + OddsButtonHeight + 2;
  // Where the figure's label and figure are drawn (logical units, y down); empty when it is off.
  struct OddsPlace {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  OddsPlace OddsFigureBox();
  // What the table has noted of each computer seat (the notes the strong players read), in each
  // opponent's window on request: the "Notes" button under the win chance and the N key switch it,
  // remembered in the player's settings (off at first). While the mouse is over the button a
  // legend beside it says what the figures are.
  void ToggleNotes();
  bool NotesShown() const { return showNotes; }
  void DrawNotes();
  static constexpr int NotesButtonX = OddsButtonX, NotesButtonY = OddsFigureTop + 58;
  // "PlayAgain", shown beside "Menu" once the game is over: a new game with the same choices.
  static constexpr int PlayAgainX = 138;

  // End of hands and games.
  void StepShowdown();                     // award, show or throw away cards, back to phase 0
  // The seats still in the hand (indices in `players`) in the order they show at the showdown:
  // from the last seat to bet or raise on the last street played (the first to act on it when
  // nobody bet), then on in turn order.
  std::vector<size_t> ShowOrder() const;
  // The last round played: its first seat to act and its last to bet or raise (seat numbers, 0
  // none); a collection of the bets starts a fresh round with the next action. Not stored: a
  // game continued at the showdown shows from the first seat in turn order.
  bool streetFresh = true;
  int32_t streetOpener = 0;
  int32_t streetAggressor = 0;
  int32_t AwardPots();                     // highest index of a seat that won chips, 0 for none
  void RemoveBrokeSeats();
  bool CheckGameEnd();                     // records the outcome in `result` and the profile

  // Saving. The game is written to the profile at the end of every frame in which a seat acted,
  // cards were dealt, the hand moved on or the bets were collected, so that a game left in any
  // way continues from its last step. SaveIfDue is the last step of every variant's Update.
  void SaveIfDue();
  // The program is ending (its window closed, a termination signal): a running game is saved as
  // it stands, with the buttons' snapshot. A finished or unpaid game writes nothing.
  void SaveBeforeExit() override;

 protected:
  // The shared part of every variant's Update: the pressed button, leaving for the menu or the
  // help, the animations. False when the table is being left this frame.
  bool BeginFrame();
  // Between hands: checks for the end, offers "Deal" and starts the next hand when it is pressed.
  void StepBetweenHands();
  // Starts the flow's wait after a step that opened a round: longer on the street given.
  void WaitAfterOpening(bool wasOpen, int32_t longWaitPhase);
  // The flow's and the betting's wait is over. A hurried wait ends at once, whatever the clock
  // has done since the timer was restarted.
  bool StepTimerDue();
  // Turn order helpers.
  void RotateLeft(size_t places);
  void RotateRight();
  // A new hand is dealt: the computer seats take the names of the language of the moment.
  void SpeakTheLanguageOfNow();

  GameParams params;
  bool showOdds = false;
  bool showNotes = false;
  bool unpaid = false;           // the start money could not be paid: the table only leaves
  bool saveDue = false;          // the bets were collected this frame: SaveIfDue writes the game
  int namesLanguage = -1;        // the language of the computer seats' names; -1 not known

 private:
  void CreateButtons();
  void SetUpSeats();
  void CreateSeat(const SeatNames& names, float x, float y, int32_t seatNumber);

  void ContinueOrStart();

  void SaveTable();
  // The table's buttons into the record that is saved: the classic table's buttons only, not the
  // odds switch (the player's setting), the presets or the fold question's answers.
  void SnapshotButtons();
  bool ButtonsChangedSinceSave() const;
  // What a step of the game changes (counters, stacks, bets, cards dealt): a frame that leaves
  // it as it was has nothing new to save.
  std::vector<int64_t> StepSignature() const;
  std::vector<int64_t> savedSignature;
  void LeaveTable(bool toMenu);
  void CreateRaiseControls();
  void ApplyRaiseCommand();
  void FinishHumanAction(int32_t highest);
  void AskFoldQuestion();
  void AnswerFoldQuestion(int32_t highest);
  void HandleKey(uint32_t message, MessageParam wParam, MessageLong lParam);
  void HandleRaiseMouse(uint32_t message, MessageParam wParam);
  int32_t RaiseStep() const;
  bool RaiseCommandsApply() const;
  bool foldQuestion = false;
  bool draggingSlider = false;
  std::string typedRaise;
  LoneKey keys;
  void NoteBetOrRaise(int32_t code, int32_t highest, const RaiseLimits& limits);
  void NoteStreetAction(int32_t code, int32_t highest);
  // Who shows at the showdown: true for each seat in `order` that turns its cards over, given
  // the pots before the award.
  std::vector<bool> Showing(const std::vector<size_t>& order) const;
  std::vector<std::pair<int32_t, SeatView>> drawnSeats;
  void RevealOrMuck(const std::vector<size_t>& order, const std::vector<bool>& showing);
  void PayPot(int32_t amount, const std::vector<int32_t>& contributors, int32_t& lastWinner);
  std::vector<HandValue> PotValues(const std::vector<int32_t>& contributors) const;
  // The seat numbers whose value for a pot is not 0: the seats that could win it.
  std::vector<int32_t> EligibleSeats(const std::vector<HandValue>& values) const;
};

// The table of a game kind: OmahaGame, HoldemGame or SevenCardStudGame for kind 0, 1 or 2;
// null for any other kind.
std::unique_ptr<Screen> MakeTableScreen(GameKind kind);
