#include "app/PendingGfx.h"

#include "platform/Window.h"

void UseOpenGLRenderer() {}
void SetupRenderState() {}
void LoadLoadingPicture() {}
void SetClearColor(float, float, float, float) {}
void ClearScreen() {}
void SetProjectionMode(int) {}
void SetColor(uint32_t) {}
void EndFrame() { PlatformSwapBuffers(); }
bool LoadFonts() { return true; }
