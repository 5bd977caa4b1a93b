// Encoded tones, made on first use.
#include "tests/engine/audio/tone_cache.h"

#include "tests/engine/audio/ogg_tone.h"

namespace TAV::testing {

// Function-local statics: each tone is encoded once, on its first call, and then shared by every
// test in the process.
const std::vector<uint8_t>& shortTone() {
    static const auto bytes = encodeTone({.seconds = 0.1f});
    return bytes;
}

const std::vector<uint8_t>& longTone() {
    static const auto bytes = encodeTone({.seconds = 2.0f});
    return bytes;
}

const std::vector<uint8_t>& streamTone() {
    static const auto bytes = encodeTone({.seconds = 0.6f});
    return bytes;
}

const std::vector<uint8_t>& monoTone() {
    // A mono tone at half the usual rate, which the header tests expect as 1 channel at 22050 Hz.
    static const auto bytes = encodeTone({.seconds = 0.3f, .channels = 1, .sampleRate = 22050});
    return bytes;
}

}  // namespace TAV::testing
