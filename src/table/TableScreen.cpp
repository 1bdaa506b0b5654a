/*
 * Turns a game kind into a newly built table screen that the caller owns.
 */
#include "table/HoldemGame.h"
#include "table/OmahaGame.h"
#include "table/SevenCardStudGame.h"

std::unique_ptr<Screen> MakeTableScreen(GameKind kind) {
  switch (kind) {
    case OmahaKind: return std::make_unique<OmahaGame>();
    case HoldemKind: return std::make_unique<HoldemGame>();
    case StudKind: return std::make_unique<SevenCardStudGame>();
    // Kinds are also cast from plain integers, so an unmatched value yields null.
    default: return nullptr;
  }
}
