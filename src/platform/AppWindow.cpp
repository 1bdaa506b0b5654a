#include "platform/AppWindow.h"

namespace {
AppWindow TheAppWindow;
}

int16_t MouseX = 0;
int16_t MouseY = 0;

AppWindow GetAppWindow() { return TheAppWindow; }
void SetAppWindow(const AppWindow& record) { TheAppWindow = record; }
AppWindow& AppWindowRecord() { return TheAppWindow; }
