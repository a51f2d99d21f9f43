/*
 * Chooses at build time; a null device from OpenPulseDevice is passed on, and MixedOutput then
 * paces itself.
 */
#include "open_sound_output.h"

#include "mixed_output.h"
#ifdef KAELMOOR_HAVE_PULSE
#include "pulse_device.h"
#endif

namespace platform::audio {

std::unique_ptr<SoundOutput> OpenSoundOutput() {
#ifdef KAELMOOR_HAVE_PULSE
  return std::make_unique<MixedOutput>(OpenPulseDevice());
#else
  return OpenNullOutput();
#endif
}

}  // namespace platform::audio
