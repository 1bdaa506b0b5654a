#include "ai/Decision.h"

#include "ai/WinEstimate.h"
#include "gfx/Numeric.h"
#include "ui/ScreenRequests.h"

float PotOddsRatio(int32_t highest, int32_t potTotal, int32_t bet) {
  if (highest == 0) return 0.5f;
  const int64_t price = int64_t(potTotal) + highest - bet;
  if (price == 0) return 0.5f;
  return float(highest) / float(price);
}

int32_t ChooseAction(float q, float m) {
  if (q < 0.8f) return m >= 95 ? ActionRaise : ActionFold;
  if (q < 1.0f) return m >= 85 ? ActionRaise : m >= 80 ? ActionCall : ActionFold;
  if (q < 1.3f) return m >= 60 ? ActionRaise : ActionCall;
  return m >= 30 ? ActionRaise : ActionCall;
}

int32_t DecideAction(Player& player, int32_t highest, int32_t stake, int32_t potTotal, int32_t inHandCount,
                     TableState& table, int32_t index, const GameParams& params) {
  PresentFrameNow();
  const float chance = params.kind == StudKind ? EstimateWinChanceStud(player, table.players, index)
                                               : EstimateWinChance(player, inHandCount, params);
  const float q = chance / PotOddsRatio(highest, potTotal, player.bet);
  int32_t action = ChooseAction(q, RandomUpTo(100));
  if (int64_t(player.money) - highest < 4 * int64_t(stake) && chance < 0.5f) action = ActionFold;
  if (action == ActionFold && highest <= player.bet) action = ActionCheck;
  return action;
}
