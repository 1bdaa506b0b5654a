#pragma once
// One running copy of the game per profile folder: the copy that starts first holds a lock on
// ProfileLockPath for its whole run; a later copy is refused and must leave every file alone.

enum class ProfileFolderLock {
  Held,         // this process holds the lock
  HeldElsewhere,  // another copy of the game runs on this folder
  Unavailable,  // the folder or its lock file cannot be made (a read-only place): nothing to guard
};

// Creates the profile folder when needed and takes the lock without waiting. Taking it again in
// the same process (a new start in the same run) first lets the old one go.
ProfileFolderLock LockProfileFolder();
// Lets the lock go, for a new copy of the program that is about to start.
void UnlockProfileFolder();
