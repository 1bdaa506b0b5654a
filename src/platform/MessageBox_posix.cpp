#include "platform/MessageBox.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Process.h"

namespace {

// In the box's process: whatever asks it to end (a signal, or the game gone, through the parent's
// death signal) ends the whole process group, the helper process the video library may have
// started for the box included.
void EndBoxGroup(int) { ::kill(0, SIGKILL); }

constexpr int BoxFailed = 2;  // the box's process could not show it

}  // namespace

// The box runs in a process (and process group) of its own, so that a termination request to the
// game is never held up by it, and no process of the box outlives the game: the video library's
// box waits for its window and lets no signal through, and may itself start a helper process.
bool ShowMessageBoxApart(const std::string& title, const std::string& text) {
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child < 0) return !MessageBoxRunnerSet() && ShowMessageBoxHere(title, text);
  if (child == 0) {
    ::setpgid(0, 0);
    struct sigaction action {};
    action.sa_handler = EndBoxGroup;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(BoxFailed);
    ::_exit(ShowMessageBoxHere(title, text) ? 0 : BoxFailed);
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
