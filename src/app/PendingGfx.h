#pragma once
// Stand-ins for the drawing calls of the frame until the graphics module provides them.
#include <cstdint>

void UseOpenGLRenderer();
void SetupRenderState();
void LoadLoadingPicture();
void SetClearColor(float r, float g, float b, float a);
void ClearScreen();
void SetProjectionMode(int mode);
void SetColor(uint32_t rgba);
void EndFrame();
bool LoadFonts();
