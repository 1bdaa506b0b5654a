#include "menus/ContinueGameMenu.h"

#include <cstdio>
#include <string>

#include "base/Format.h"
#include "gfx/Draw.h"
#include "gfx/Projection.h"
#include "gfx/TextDrawing.h"
#include "gfx/TextureManager.h"
#include "menus/MakeGameMenu.h"
#include "profile/ProfileStore.h"
#include "text/TextTable.h"
#include "ui/ScreenColors.h"
#include "ui/ScreenRequests.h"

namespace {

constexpr ColorWord ValueColor = MakeColor(239, 217, 28, 255);

}  // namespace

ContinueGameMenu::ContinueGameMenu() {
  TheTextureManager().Load(Textures, "GameTypes", "Data/Graphics/Interface/gametypes.bmp");
  variant.Setup("GameTypes", 256, 128, 4, 1, 0, false);

  TextTable& texts = TheTextTable();
  Buttons.AddButton("Start", 303, 650, 128, 64, 128, 50, texts.GetText("CONTINUEGAMEPLAY"),
                    int(texts.GetNumber("CONTINUEGAMEPLAY")), CaptionColor, CaptionHoverColor, "ShortButton");

  const GameParams& params = TheProfileStore().params;
  const char* betKey = params.betType == LimitBetting     ? "NewGameOptionsBetTypeLimit"
                       : params.betType == PotLimitBetting ? "NewGameOptionsBetTypePotLimit"
                                                           : "NewGameOptionsBetTypeNoLimit";
  AddValueButton(Format("BetType%i", params.betType == PotLimitBetting ? 2 : params.betType == LimitBetting ? 0 : 1),
                 texts.GetText(betKey), int(texts.GetNumber(betKey)), 277);
  // The rules the game is played by, where the new game panel offers them.
  const char* rulesKey = CardRoomRules(params) ? "NewGameOptionsRulesCardRoom" : "NewGameOptionsRulesHouse";
  const std::string rulesCaption = texts.GetText(rulesKey);
  const int rulesSize = int(texts.GetNumber(rulesKey));
  const int rulesWidth = int(MeasureText(rulesCaption, float(rulesSize)));
  Buttons.AddButton(CardRoomRules(params) ? "Rules1" : "Rules0", RulesCentreX - rulesWidth / 2, 670, rulesWidth, 30,
                    rulesWidth, 30, rulesCaption, rulesSize, ValueColor, ValueColor, "");
  AddValueButton(Format("GameParam.startmoney%i", params.startMoneyIndex),
                 Format("   %i   ", StartMoney(params)), 30, 358);
  AddValueButton(Format("BetSize%i", params.betSizeIndex), Format("  %i  ", InitialStake(params)), 30, 439);
  AddValueButton(Format("NumPlayers%i", PlayerCount(params)), Format(" %i ", PlayerCount(params)), 30, 601);
}

void ContinueGameMenu::AddValueButton(const std::string& name, const std::string& caption, int size, int y) {
  int width = int(MeasureText(caption, float(size)));
  Buttons.AddButton(name, 377 - width / 2, y, width, 30, width, 30, caption, size, ValueColor, ValueColor, "");
}

void ContinueGameMenu::Draw() {
  SetProjectionMode(1);
  SetColor(OpaqueBlack);
  DrawTextByKey("ContinueGameFull", 368, 61, AlignCenter);
  SetColor(OpaqueWhite);
  DrawTextByKey("ContinueGameFull", 367, 60, AlignCenter);

  // The saved game can change under the panel (a new profile was made), so read it afresh.
  const GameParams& params = TheProfileStore().params;
  variant.SetScale(1, 1, 1);
  SetColor(OpaqueWhite);
  variant.frame = unsigned(params.kind);
  variant.Draw2D(249, 120);

  DrawGameParamRows();
  SetColor(ValueColor);
  DrawText(Format(" %i ", params.maxRaises), 377, 521, 30, AlignCenter, true);
  SetColor(OpaqueWhite);
  DrawTextByKey("NewGameOptionsRules", float(RulesCentreX), 645, AlignCenter);
  Buttons.Draw();
}

int ContinueGameMenu::Update() {
  if (Buttons.TakePressed() == "Start" && HasGameToContinue()) Requests().startTable = true;
  return 1;
}

int ContinueGameMenu::HandleMessage(uint32_t message, MessageParam, MessageLong) {
  Buttons.RouteMouse(message);
  return 0;
}
