#pragma once
// Writes a RIFF WAVE file of 16-bit PCM: a 16-byte "fmt " chunk and one "data" chunk.
#include <cstdint>
#include <string>
#include <vector>

// `samples` are interleaved when `channels` is 2. Parent folders are created; false when the file
// cannot be written.
bool WriteWave(const std::string& path, int sampleRate, int channels, const std::vector<int16_t>& samples);
