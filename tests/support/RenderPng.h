#pragma once
// A tiny PNG writer for the rendering tests (uncompressed deflate blocks), so a failed frame can be
// looked at.
#include <cstdint>
#include <string>
#include <vector>

// `rgba` holds width * height RGBA bytes, top row first. False when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
