#include "table/Pot.h"

Pot::Pot() { markerSprite.Setup("Dealer", 32, 32, 4, 1, 0.0f, false); }
