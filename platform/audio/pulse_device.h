#pragma once
// The sound server's playback stream (its simple blocking API).
#include <memory>

#include "sound_device.h"

namespace platform::audio {

// The stream, or null when no sound server answers.
std::unique_ptr<SoundDevice> OpenPulseDevice();

}  // namespace platform::audio
