#include "app/ScreenFactory.h"

#include "table/TheGame.h"

namespace {

std::unique_ptr<Screen> MakeMainMenu() { return nullptr; }
std::unique_ptr<Screen> MakeHelp() { return nullptr; }
std::unique_ptr<Screen> MakeTable(GameKind kind) { return MakeTableScreen(kind); }

ScreenFactory Factory = DefaultScreenFactory();

}  // namespace

ScreenFactory DefaultScreenFactory() { return ScreenFactory{MakeMainMenu, MakeHelp, MakeTable}; }

ScreenFactory& Screens() { return Factory; }
