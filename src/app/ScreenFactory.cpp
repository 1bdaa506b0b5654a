#include "app/ScreenFactory.h"

namespace {

std::unique_ptr<Screen> MakeMainMenu() { return nullptr; }
std::unique_ptr<Screen> MakeHelp() { return nullptr; }
std::unique_ptr<Screen> MakeTable(GameKind) { return nullptr; }

ScreenFactory Factory = DefaultScreenFactory();

}  // namespace

ScreenFactory DefaultScreenFactory() { return ScreenFactory{MakeMainMenu, MakeHelp, MakeTable}; }

ScreenFactory& Screens() { return Factory; }
