#pragma once
// Encodes stereo samples to an MP3 file with LAME. The file starts with LAME's info frame, which
// records the encoder delay and padding, so a decoder that honours it plays exactly the samples
// given and a looping player repeats them without a gap.
#include <string>

#include "LoungeLoop.h"

// VBR quality as LAME's -V scale (0 best .. 9 smallest). False when encoding or writing fails.
bool EncodeMp3(const std::string& path, const StereoSamples& samples, int vbrQuality);
