#include "table/TableProfile.h"

#include "profile/ProfileStore.h"

GameParams TableParams() { return TheProfileStore().params; }

std::string HumanProfileName() { return TheProfileStore().currentProfile.name; }

bool TakeSavedTable(TableState& table) {
  ProfileStore& store = TheProfileStore();
  if (!store.savedGame || store.savedTable.result != GameRunning) return false;
  table = store.savedTable;
  return true;
}

void ChargeStartMoney(int32_t amount) {
  Profile profile = TheProfileStore().currentProfile;
  profile.money -= amount;
  StoreCurrentProfile(profile);
}

void SaveTableInProgress(const TableState& table) { SaveGameInProgress(table); }

void ForgetFinishedGame() {
  TheProfileStore().savedGame = false;
  SaveProfile();
}

void RecordGameEnd(bool won, int32_t winnings) {
  Profile profile = TheProfileStore().currentProfile;
  ++profile.gamesPlayed;
  if (won) {
    ++profile.gamesWon;
    profile.money += winnings;
  }
  StoreCurrentProfile(profile);
}
