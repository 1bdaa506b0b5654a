#include "table/TableActions.h"

#include "ai/PlayerAct.h"

namespace {
TableAction Installed = nullptr;
}  // namespace

TableAction DefaultTableAction() { return PlayerAct; }

TableAction CurrentTableAction() { return Installed ? Installed : DefaultTableAction(); }

void SetTableAction(TableAction action) { Installed = action; }
