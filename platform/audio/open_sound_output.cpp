#include "open_sound_output.h"

#include "mixed_output.h"
#include "pulse_device.h"

namespace platform::audio {

std::unique_ptr<SoundOutput> OpenSoundOutput() { return std::make_unique<MixedOutput>(OpenPulseDevice()); }

}  // namespace platform::audio
