#pragma once
// Turning pictures into texture numbers. A texture number of 0 means "no texture"; textures are
// never released while the game runs.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/RenderBackend.h"

// Uploads `pixels` (components 3 or 4; width by height, bottom row first, each row padded to a
// multiple of 4 bytes, channels in `order`) and returns the new texture number, 0 on failure.
unsigned CreateTexture(int components, int width, int height, const uint8_t* pixels, bool mipmaps,
                       ChannelOrder order = ChannelOrder::Bgr);

// Presents a loading frame, then reads one 24- or 32-bit BMP file (path relative to the working
// directory) and uploads it. 0 when the file cannot be read (silently) or does not hold a picture
// the game can use (one log line). Logs "Texture loaded: <path>" on success.
unsigned LoadBitmapTexture(const std::string& path, bool mipmaps);

// The same without the loading frame: for a picture needed while a frame is being drawn, or one
// read between frames, where a loading frame would put an unfinished picture on screen.
unsigned ReadBitmapTexture(const std::string& path, bool mipmaps);

// The pictures that were there but did not read as pictures (damaged), in the order they were
// met; each once. For the message that names them.
const std::vector<std::string>& DamagedPictures();
