#pragma once
// Where the game's files are. The game reads its data ("Data/Graphics", "Data/Text", ...) relative
// to the working directory, and writes "options.ini", "file.log" and the profiles
// ("Data/Profiles") in its writable folder, under the same relative names.
//
// Run from a build folder (a "Data" folder beside the executable), everything is beside the
// program: the working directory is the executable's folder and the writable folder is that same
// directory. An installed game (no "Data" beside the executable, but one in the install's data
// folder) reads from the install and writes under $XDG_DATA_HOME (default ~/.local/share) in a
// folder of the program's name, because an install folder is not writable. On Windows the package
// puts "Data" beside the program, and the game always writes in the roaming application data
// folder (%APPDATA%\poker-table), never beside the program.
#include <string>

// The folder holding the game's writable files, "" for the working directory (the default).
void SetWritableFolder(const std::string& folder);
const std::string& WritableFolder();

// A file the game writes, named by its path relative to the writable folder ("options.ini",
// "Data/Profiles/list.dat"): unchanged while the writable folder is the working directory,
// otherwise that path inside the writable folder. Every reader and writer of these files goes
// through here.
std::string WritablePath(const std::string& relative);

struct GameFolders {
  std::string dataRoot;        // the folder that holds the "Data" tree read: the working directory
  std::string writableFolder;  // for SetWritableFolder: "" when the files stay beside the program
  bool installed = false;      // the data came from an install, the writable files go to XDG
  // An installed game with no folder of the user's to write in (no XDG data folder and no home
  // folder): what is missing, for the player; "" otherwise. The game must then not start, as it
  // would write into the installation or play without saving.
  std::string missingFolder;
};

// What a run looks up to decide; the environment values are null when unset.
struct FolderInputs {
  std::string executableFolder;  // absolute
  std::string installedDataFromBin;  // the install's data folder relative to the executable's
  std::string programName;           // the writable folder's name under the XDG data folder
  const char* xdgDataHome = nullptr;
  const char* home = nullptr;
  std::string dataOverride;  // an absolute folder holding a "Data" tree, or ""
  // Windows: the user's own folder for programs' files (the roaming application data folder),
  // which replaces XDG and HOME, and a "Data" beside the program that counts as installed.
  std::string userFolder;
  bool dataBesideIsInstalled = false;
};

// The decision above. A "Data" beside the executable wins; otherwise the install's data folder is
// used when it holds a "Data" tree; otherwise (no data anywhere) the files stay beside the program.
// $XDG_DATA_HOME counts only when it is an absolute path; an installed game without it and without
// a home folder has no writable folder (missingFolder says so), never the install's own. A data override replaces only where the data is read from:
// the writable folder is the one the run would have without it (the executable's folder spelt out,
// since the working directory is then the override).
GameFolders ChooseGameFolders(const FolderInputs& inputs);

// What the system says of this run: the executable's folder ("" when it cannot be found) and the
// user's folders ($XDG_DATA_HOME, and $HOME or else the home folder of the user's account; on
// Windows the roaming application data folder). The caller adds the program's own values.
FolderInputs SystemFolderInputs();

// Whether this user may make files in `folder`.
bool FolderWritable(const std::string& folder);

// Makes dataRoot the working directory, creates the writable folder and sets it. False (nothing
// changed but what was done) when the data root cannot be entered. A writable folder that cannot
// be created, or the missingFolder of the decision, is kept for WritableFolderProblem.
bool EnterGameFolders(const GameFolders& folders);

// Why the game has no folder of the user's to write in ("" when it has one); start-up then shows
// it and ends. Set by EnterGameFolders, or by tests.
const std::string& WritableFolderProblem();
void SetWritableFolderProblem(const std::string& problem);
