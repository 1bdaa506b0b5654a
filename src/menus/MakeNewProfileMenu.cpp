#include "menus/MakeNewProfileMenu.h"

MakeNewProfileMenu::MakeNewProfileMenu() = default;
void MakeNewProfileMenu::Draw() {}
int MakeNewProfileMenu::Update() { return 1; }
int MakeNewProfileMenu::HandleMessage(uint32_t, MessageParam, MessageLong) { return 0; }
