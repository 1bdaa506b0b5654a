#include "profile/ProfileStore.h"

ProfileStore& TheProfileStore() {
  static ProfileStore store;
  return store;
}

void LoadProfile() {}
