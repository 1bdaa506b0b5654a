#pragma once
// One reference to the opened mixer device: 22,050 Hz, stereo, 16-bit. The sound effects and the
// music each hold one; the device closes when the last reference goes.
#include <cstdint>

#include "platform/SoundSystem.h"

class SdlSoundDevice {
 public:
  // Opens the device, or takes another reference when it is open. IsOpen() is false when there
  // is no audio device (nothing is held then).
  SdlSoundDevice();
  ~SdlSoundDevice();
  SdlSoundDevice(const SdlSoundDevice&) = delete;
  SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

  bool IsOpen() const { return open_; }
  // What the device really plays (the driver may differ from what was asked). Only while open.
  const PcmFormat& DeviceFormat() const { return format_; }

  static constexpr int Frequency = 22050;
  static constexpr int Channels = 2;

 private:
  bool open_ = false;
  PcmFormat format_;
};
