#pragma once

#include <string>

#include "pack/sound/Instrument.h"

namespace Pack::Sound {

// 16 bits a sample.
std::string PlainWav(const Samples& samples);
// IMA ADPCM: a quarter of the size, with a little hiss on high notes.
std::string CompressedWav(const Samples& samples);

}  // namespace Pack::Sound
