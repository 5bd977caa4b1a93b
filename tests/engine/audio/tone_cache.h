// The tones the audio tests share, encoded once per test process.
#pragma once

#include <cstdint>
#include <vector>

namespace TAV::testing {

// 0.1 s, stereo, 44.1 kHz: a short effect.
const std::vector<uint8_t>& shortTone();
// 2 s, stereo, 44.1 kHz: an effect still playing while a test looks at it.
const std::vector<uint8_t>& longTone();
// 0.6 s, stereo, 44.1 kHz: more than two stream buffers, so refills happen.
const std::vector<uint8_t>& streamTone();
// 0.3 s, mono, 22.05 kHz.
const std::vector<uint8_t>& monoTone();

}  // namespace TAV::testing
