#include "ui/ScreenRequests.h"

#include "base/Log.h"
#include "ui/Screen.h"

namespace {
ScreenRequests PendingRequests;
bool StopRequested = false;
FramePresenter Presenter = nullptr;
}  // namespace

bool RelaunchRequested = false;
std::unique_ptr<Screen> CurrentScreen;

ScreenRequests& Requests() { return PendingRequests; }

void RequestStop(bool stop) {
  StopRequested = stop;
  if (stop) Log::Write("Stop Engine");
}

bool IsStopRequested() { return StopRequested; }

void SetFramePresenter(FramePresenter presenter) { Presenter = presenter; }

void PresentFrameNow() {
  if (Presenter) Presenter();
}

void ResetScreenRequests() {
  PendingRequests = ScreenRequests{};
  StopRequested = false;
  RelaunchRequested = false;
  CurrentScreen.reset();
}
