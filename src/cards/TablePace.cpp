#include "cards/TablePace.h"

#include "settings/PlayerSettings.h"

namespace {
double PaceOverride = 0;
}  // namespace

double TablePace() { return PaceOverride > 0 ? PaceOverride : TimeScale(CurrentSettings().speed); }

void SetTablePaceOverride(double scale) { PaceOverride = scale > 0 ? scale : 0; }
