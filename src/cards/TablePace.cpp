#include "cards/TablePace.h"

#include "settings/PlayerSettings.h"

double TablePace() { return TimeScale(CurrentSettings().speed); }
