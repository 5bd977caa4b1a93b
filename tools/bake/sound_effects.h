// The game's sound effects, synthesised: cell taps, mistakes, level start,
// win and loss, button clicks and the star reward.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/audio_buffer.h"

namespace bake {

inline constexpr int kEffectSampleRate = 44100;

struct SoundEffect {
    std::string name;  // the name in the "sounds" group, also the file name
    AudioBuffer buffer;
};

std::vector<SoundEffect> makeSoundEffects();

}  // namespace bake
