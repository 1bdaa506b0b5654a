#include "table/TableProfile.h"

#include "profile/ProfileStore.h"

GameParams TableParams() { return TheProfileStore().params; }

std::string HumanProfileName() { return std::string(); }

bool TakeSavedTable(TableState&) { return false; }

void ChargeStartMoney(int32_t) {}

void SaveTableInProgress(const TableState&) {}

void ForgetFinishedGame() {}

void RecordGameEnd(bool, int32_t) {}
