#pragma once
// How screens ask the main loop for another screen, for a stop or for a new start of the program.
// The flags are set by screens and read and cleared only by the main loop, once per frame.
#include <memory>

class Screen;

struct ScreenRequests {
  bool startTable = false;  // a new table of the kind in the profile store's game parameters
  bool mainMenu = false;    // back to the main menu
  bool help = false;        // the help screen
  bool replay = false;      // the replay table of the past hand the player chose
};

ScreenRequests& Requests();

// Sets the stop flag; a true argument also logs "Stop Engine". The main loop ends after the pass
// in which the flag became true.
void RequestStop(bool stop);
bool IsStopRequested();

// When true at the end of the run, the program starts a new copy of itself before it exits.
extern bool RelaunchRequested;

// The one current screen, owned by the main loop; null before start-up and after the window closes.
extern std::unique_ptr<Screen> CurrentScreen;

// Presents one frame of the current screen at once (a computer player shows the table before it
// thinks). The application installs the real presenter; without a window it does nothing.
using FramePresenter = void (*)();
void SetFramePresenter(FramePresenter presenter);
void PresentFrameNow();

// Back to the state of a fresh process (for tests that run the program several times).
void ResetScreenRequests();
