#include "platform/Process.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "base/Log.h"
#include "base/WideText.h"

namespace {

const wchar_t RelaunchedFrom[] = L"POKER_RELAUNCHED_FROM";

std::wstring ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (n == 0) return {};
    if (n < path.size()) return path.substr(0, n);
    path.resize(path.size() * 2);
  }
}

// One argument as the C runtime of the new process splits its command line again: quoted, with
// the backslashes before a quote (and before the closing one) doubled.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
  if (!line.empty()) line += L' ';
  line += L'"';
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(2 * backslashes, L'\\');
  line += L'"';
}

}  // namespace

// The new copy inherits a handle of this process, named in its environment, and waits on it.
bool RelaunchSelf() {
  const std::string& program = RelaunchProgramForTesting();
  const std::wstring path = program.empty() ? ExecutablePath() : WindowsPath(program);
  HANDLE self = nullptr;
  if (path.empty() || !DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &self,
                                       SYNCHRONIZE, TRUE, 0)) {
    Log::Warning("Can't start a new copy");
    return false;
  }
  std::wstring line;
  AppendQuoted(line, path);
  for (const std::string& argument : RelaunchArguments()) AppendQuoted(line, Widen(argument));
  SetEnvironmentVariableW(RelaunchedFrom,
                          std::to_wstring(static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(self))).c_str());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  const BOOL ok = CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                 &started);
  SetEnvironmentVariableW(RelaunchedFrom, nullptr);
  CloseHandle(self);
  if (!ok) {
    Log::Warning("Can't start a new copy");
    return false;
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

bool WaitForRelaunchingCopy(double seconds) {
  wchar_t value[32];
  const DWORD n = GetEnvironmentVariableW(RelaunchedFrom, value, DWORD(std::size(value)));
  if (n == 0 || n >= std::size(value)) return false;
  SetEnvironmentVariableW(RelaunchedFrom, nullptr);
  HANDLE previous = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(std::wcstoull(value, nullptr, 10)));
  if (!previous) return true;
  // In steps, so that a termination request ends the wait.
  const ULONGLONG until = GetTickCount64() + ULONGLONG(seconds * 1000);
  DWORD waited = WAIT_TIMEOUT;
  while (!StopSignalCaught() && (waited = WaitForSingleObject(previous, 10)) == WAIT_TIMEOUT && GetTickCount64() < until) {
  }
  if (waited == WAIT_TIMEOUT) Log::Warning("The copy that started this one has not ended; going on");
  CloseHandle(previous);
  return true;
}

namespace {

// Runs on a thread of its own. The events that end the process once the handler returns (the
// console closed, a logoff, a shutdown) wait here for the main loop to save and end the process.
BOOL WINAPI NoteConsoleEvent(DWORD event) {
  SetStopSignalCaught(true);
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) Sleep(10000);
  return TRUE;
}

WNDPROC SdlWindowProcedure = nullptr;

LRESULT CALLBACK WatchSessionEnd(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_QUERYENDSESSION) return TRUE;
  if (message == WM_ENDSESSION && wParam) {
    SetStopSignalCaught(true);
    SaveForSessionEnd();
    return 0;
  }
  return CallWindowProcW(SdlWindowProcedure, window, message, wParam, lParam);
}

}  // namespace

void CatchStopSignals() { SetConsoleCtrlHandler(NoteConsoleEvent, TRUE); }

// The end of the session comes to the window procedure as sent messages, which SDL neither turns
// into events nor shows its message hook: the game's own procedure sees them before SDL's.
void CatchSessionEnd(void* sdlWindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!sdlWindow || !SDL_GetWindowWMInfo(static_cast<SDL_Window*>(sdlWindow), &info) ||
      info.subsystem != SDL_SYSWM_WINDOWS)
    return;
  HWND window = info.info.win.window;
  SdlWindowProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchSessionEnd)));
}

void ConnectToParentConsole() {
  auto connected = [](DWORD which) {
    HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
  };
  const bool out = connected(STD_OUTPUT_HANDLE), err = connected(STD_ERROR_HANDLE);
  if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!out) std::freopen("CONOUT$", "w", stdout);
  if (!err) std::freopen("CONOUT$", "w", stderr);
}
