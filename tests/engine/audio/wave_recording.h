// Reading what OpenAL Soft's wave backend recorded, and measuring it: the
// stretches of sound between silences and how loud they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TAV::testing {

struct WaveRecording {
    bool valid = false;
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;  // interleaved
};

// A stretch of sound, in seconds from the start of the recording.
struct Burst {
    double start = 0.0;
    double seconds = 0.0;
    int peakFirstQuarter = 0;
    int peakLastQuarter = 0;
};

// Only 16-bit PCM (plain or extensible) is accepted; anything else is invalid.
WaveRecording readWaveFile(const std::string& path);

int peakAmplitude(const WaveRecording& recording);

// Frames louder than `threshold`, grouped into bursts; a quieter gap shorter
// than `minimumGapSeconds` does not end a burst.
std::vector<Burst> findBursts(const WaveRecording& recording, int threshold, double minimumGapSeconds);

}  // namespace TAV::testing
