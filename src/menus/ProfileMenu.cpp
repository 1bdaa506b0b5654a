#include "menus/ProfileMenu.h"

ProfileMenu::ProfileMenu() = default;
void ProfileMenu::Draw() {}
int ProfileMenu::Update() { return 1; }
int ProfileMenu::HandleMessage(uint32_t, MessageParam, MessageLong) { return 0; }
