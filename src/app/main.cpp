#include "app/Application.h"
#include "platform/Process.h"
#include "ui/ScreenRequests.h"

int main() {
  EnterExecutableDirectory();
  int code = StartUp();
  if (code != ExitNormal) return code;
  while (!IsStopRequested()) MainLoopPass();
  return ShutDown();
}
