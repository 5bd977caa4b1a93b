// Test and benchmark fixtures: sine tones of known length encoded as Ogg
// Vorbis in memory with libvorbisenc.
#pragma once

#include <cstdint>
#include <vector>

namespace TAV::testing {

struct ToneSpec {
    float seconds = 0.5f;
    int channels = 2;
    int sampleRate = 44100;
    float frequency = 440.0f;
    // Peak amplitude (0..1) of the first half and of the second half, so that
    // a recording can tell which end of a sound it heard.
    float firstHalfAmplitude = 0.5f;
    float secondHalfAmplitude = 0.5f;
};

std::vector<uint8_t> encodeTone(const ToneSpec& tone);

}  // namespace TAV::testing
