#pragma once
// The program's spine: start-up in its fixed order, the one main loop, screen switching and the
// orderly end. main() runs StartUp, then MainLoopPass until a stop is requested, then ShutDown; the
// test driver runs the same three steps frame by frame.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "text/GameTexts.h"

// Exit codes of the program.
constexpr int ExitNormal = 0;
constexpr int ExitNoWindowClass = 1;  // the video system could not be brought up
constexpr int ExitNoRender = 2;       // no window or no rendering context
constexpr int ExitNoData = 3;         // the Data tree or one of its text files is missing
constexpr int ExitAlreadyRunning = 4; // another copy of the game uses the same profile folder
constexpr int ExitNoHomeFolder = 5;   // an installed game has no folder of the user's to write in

struct LocaleVariables;

// The language the command line names for this run (0 Russian, 1 English), or -1 for none. Not
// saved: the player's own choice stays as it was.
void UseLanguageForThisRun(int language);

// Sets TextLanguage (text/GameTexts.h) for this run: the command line's language, else the
// player's choice in settings.ini, else the locale's (the build's choice where the locale says
// nothing), which then becomes the player's choice and is saved at the end of the run.
void ChooseTextLanguage(const LocaleVariables& locale);

// Brings the platform services up and constructs the first screen. Returns ExitNormal to go on,
// or the exit code of a failed start (everything already released). Before anything else it
// reads settings.ini and chooses the language (ChooseTextLanguage), then checks that the Data
// tree and the four text files are there and that the game has a folder of the user's to write
// in, and takes the profile folder's lock for the whole run; without them it shows an error box
// naming what is missing, or saying that another copy runs, and ends without writing any file.
// The boxes speak the player's language when its texts can be read. A copy started for the other
// display mode waits for the copy before it to end, makes its window, and takes the lock only
// once the window is on the display; without a window it says so and ends. While the last save
// failed, every frame shows the text of "SaveFailed" at the top (TopLineText).
int StartUp();

// One pass of the loop: messages, then one frame. After a termination signal (platform/
// Process.h) the pass instead saves the current screen's game (Screen::SaveBeforeExit) and stops.
void MainLoopPass();

// After the loop: options.ini and settings.ini written, window closed (which deletes the current screen), the profile
// folder's lock let go, a new copy started when one was asked for; when that copy cannot be
// started a message box says so and how to start again. Returns the exit code.
int ShutDown();

// The text (the game's code page) of the line at the top of every screen: "SaveFailed" while the
// last save failed, "RecordUnwritten" while hands or games of the record wait to be written, else
// the oldest notice of a file set aside (base/Notices.h) with its file and copy, each shown for a
// while; "" when there is nothing to tell.
std::string TopLineText();

// Takes every waiting message and hands it to WindowProc.
void PumpMessages();

// One frame: at most one screen request, Update, Draw, frame end. While the last save or a text of
// the record failed, the profile is saved again every five seconds (of the game clock).
void RunFrame();

// Forwards a message to the current screen; the destroy and close messages delete it first.
void DispatchToScreen(uint32_t message, MessageParam wParam, MessageLong lParam);

// The paths of the Data tree that start-up needs and cannot find, in the order they are needed:
// "Data" alone when the folder is missing, otherwise each missing text file. Empty when all are
// there.
std::vector<std::string> MissingGameData();

// Loads texts, cursors, the card sheet and the profile, and constructs the main menu.
void StartGame();

// The window procedure: close handling (the current screen saves before it goes), the logical
// mouse position, the music event, forwarding.
int WindowProc(uint32_t message, MessageParam wParam, MessageLong lParam);

// The logical mouse position of a client position in a client area of the given size (window
// units): through the uniform scale and the centring of the picture (SurfaceToLogical), clamped
// to the picture's edge on the bars. Nothing changes for an empty client area.
void MapMouseToLogical(int clientWidth, int clientHeight, int x, int y, int16_t& mouseX, int16_t& mouseY);
