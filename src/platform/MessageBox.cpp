#include "platform/MessageBox.h"

#include <SDL.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "base/Log.h"
#include "platform/Process.h"

namespace {
MessageBoxHandler Handler = nullptr;
MessageBoxHandler Runner = nullptr;

// In the box's process: whatever asks it to end (a signal, or the game gone, through the parent's
// death signal) ends the whole process group, the helper process the video library may have
// started for the box included.
void EndBoxGroup(int) { ::kill(0, SIGKILL); }

bool ShowInThisProcess(const std::string& title, const std::string& text) {
  if (Runner) {
    Runner(title, text);
    return true;
  }
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return true;
  Log::ToStandardError(std::string("No message box: ") + SDL_GetError());
  return false;
}

constexpr int BoxFailed = 2;  // the box's process could not show it

// The box runs in a process (and process group) of its own, so that a termination request to the
// game is never held up by it, and no process of the box outlives the game: the video library's
// box waits for its window and lets no signal through, and may itself start a helper process.
// False when the box could not be shown.
bool ShowInOwnProcess(const std::string& title, const std::string& text) {
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child < 0) return !Runner && ShowInThisProcess(title, text);
  if (child == 0) {
    ::setpgid(0, 0);
    struct sigaction action {};
    action.sa_handler = EndBoxGroup;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(BoxFailed);
    ::_exit(ShowInThisProcess(title, text) ? 0 : BoxFailed);
  }
  ::setpgid(child, child);
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) return !(WIFEXITED(status) && WEXITSTATUS(status) == BoxFailed);
    if (done < 0 && errno != EINTR) return true;
    if (StopSignalCaught()) {
      ::kill(-child, SIGKILL);
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      return true;
    }
    ::usleep(20000);
  }
}

}  // namespace

void PlatformShowMessageBox(const std::string& title, const std::string& text) {
  if (Handler) {
    Handler(title, text);
    return;
  }
  if (!ShowInOwnProcess(title, text)) Log::ToStandardError(title + ": " + text);
}

void PlatformSetMessageBoxHandler(MessageBoxHandler handler) { Handler = handler; }

void PlatformSetMessageBoxRunnerForTesting(MessageBoxHandler runner) { Runner = runner; }
