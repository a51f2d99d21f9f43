#pragma once
// The program's sound output: the sound server's stream when one answers,
// else the null output.
#include <memory>

#include "sound_output.h"

namespace platform::audio {

std::unique_ptr<SoundOutput> OpenSoundOutput();

}  // namespace platform::audio
