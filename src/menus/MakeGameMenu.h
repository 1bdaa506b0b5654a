#pragma once
// The panel behind the main menu's "NewGame" tab: the player picks the variant, the betting, the
// start money, the bet size, the hands between doublings of the stake and the number of players,
// then "Start". The panel edits its own copy of the store's game parameters; "Start" writes the
// copy into the store, saves the profile and asks the main loop for a table.
//
// Choice buttons and the stored value (the button's index):
//   "Game1".."Game3"                  kind 0 Omaha, 1 Texas Hold'em, 2 Seven Card Stud
//   "BetType0".."BetType2"            betType 0 limit, 1 no limit, 2 pot limit
//   "GameParam.startmoney0", "...1"   startMoneyIndex: 1000, 10000
//   "BetSize0".."BetSize4"            betSizeIndex: 10, 50, 100, 500, 1000
//   "NumPlayers0".."NumPlayers6"      playersIndex: 2 to 8 players
//   "RaiseMinus", "RaisePlus"         maxRaises 5 to 10
//   "Opponents0", "Opponents1"        the computer players: classic, strong (settings.ini's
//                                     opponents, stored when "Start" is pressed)
//   "Rules0", "Rules1"                the rules: house, card room (settings.ini's rules,
//                                     stored when "Start" is pressed, and the game's rules)
// What the profile's money cannot pay for is disabled once, at construction: a start money above
// the money, a bet size (from 50 on) above a hundredth of it. Those choices are drawn greyed, and a
// line under the title says why (BankrollNote). While the profile has a game to
// continue, "Start" first asks in a NewGameDialog (which then gets all input) whether to give that
// game and its chips up; "NO" keeps them and stays on the panel.
#include <cstdint>
#include <memory>

#include "gfx/SpriteSheet.h"
#include "menus/NewGameDialog.h"
#include "tablemodel/GameParams.h"
#include "ui/Screen.h"

constexpr int OfferedStartMoneyCount = 2;
constexpr int32_t OfferedStartMoney[OfferedStartMoneyCount] = {1000, 10000};
constexpr int BetSizeCount = 5;
constexpr int32_t BetSizes[BetSizeCount] = {10, 50, 100, 500, 1000};
constexpr int PlayerChoiceCount = 7;
constexpr int32_t MinMaxRaises = 5;
constexpr int32_t MaxMaxRaises = 10;
// The centre of the rules' label and choices, left of "Start" (the continue panel shows the
// game's rules there too).
constexpr int RulesCentreX = 175;

// The five row labels and their separator lines in white, shared with the continue panel.
void DrawGameParamRows();

class MakeGameMenu : public Screen {
 public:
  MakeGameMenu();
  void Draw() override;
  int Update() override;  // always 1
  int HandleMessage(uint32_t message, MessageParam wParam, MessageLong lParam) override;

  const GameParams& Params() const { return params; }
  bool DialogOpen() const { return dialog != nullptr; }
  NewGameDialog* Dialog() { return dialog.get(); }
  int32_t OpponentChoice() const { return opponents; }   // 0 classic, 1 strong
  int32_t RulesIndex() const { return rules; }            // 0 house, 1 card room
  // The line on the choices the money cannot pay for, with the money in it; empty when it pays
  // for every choice.
  const std::string& BankrollNote() const { return bankrollNote; }

 private:
  void AddBetTypeButton(int index, const char* key, int centreX);
  void UpdateChoiceRow(const char* nameFormat, int count, int32_t& value, const std::string& pressed);
  void DrawVariants();
  void StartNewGame();
  void AddOpponentButtons();
  // A row of choices under a label, centred on x but ending at `right` at the most, beside
  // "Start"; "<prefix>0", "<prefix>1", ... Returns the row's centre.
  int AddSideChoices(const char* prefix, const char* const* keys, int count, int centreX, int right = 1024);

  static constexpr int OpponentsCentreX = 560;

  Timer pulseTimer;
  SpriteSheet variants;
  GameParams params;
  std::unique_ptr<NewGameDialog> dialog;  // shown while not null
  int32_t opponents = 0;
  int32_t rules = 0;
  int rulesCentreX = RulesCentreX;  // where the rules row and its label stand
  std::string bankrollNote;
};
