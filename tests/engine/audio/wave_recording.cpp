// RIFF/WAVE parsing and burst detection for the listening tests.
#include "tests/engine/audio/wave_recording.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace TAV::testing {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint16_t kSixteenBits = 16;
// "RIFF", the 32-bit total size and "WAVE".
constexpr size_t kRiffHeaderBytes = 12;
// A four-letter chunk id followed by its 32-bit body size.
constexpr size_t kChunkHeaderBytes = 8;

// Builds the value from the highest byte down. For example, bytes 44 AC 00 00 give 0x0000AC44,
// which is 44100. The caller must make sure four bytes exist at `at`.
uint32_t readLe32(const std::vector<char>& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    }
    return value;
}

uint16_t readLe16(const std::vector<char>& bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

// The fmt body holds the format tag at offset 0, channels at 2, sample rate at 4 and bits per
// sample at 14. Channels and rate are stored even when the format is then refused.
bool readFormat(const std::vector<char>& bytes, size_t at, WaveRecording& recording) {
    const uint16_t tag = readLe16(bytes, at);
    recording.channels = readLe16(bytes, at + 2);
    recording.sampleRate = static_cast<int>(readLe32(bytes, at + 4));
    const uint16_t bits = readLe16(bytes, at + 14);
    return (tag == kFormatPcm || tag == kFormatExtensible) && bits == kSixteenBits && recording.channels > 0;
}

// The loudest channel of one interleaved frame, taken as an absolute value; -32768 is 32768 as an
// int.
int framePeak(const WaveRecording& recording, size_t frame) {
    int peak = 0;
    for (int channel = 0; channel < recording.channels; ++channel) {
        peak = std::max(peak, std::abs(static_cast<int>(recording.samples[frame * recording.channels + channel])));
    }
    return peak;
}

// Frames are taken in the half-open range [first, last), and an empty range gives 0.
int peakBetween(const WaveRecording& recording, size_t first, size_t last) {
    int peak = 0;
    for (size_t frame = first; frame < last; ++frame) {
        peak = std::max(peak, framePeak(recording, frame));
    }
    return peak;
}

Burst makeBurst(const WaveRecording& recording, size_t first, size_t last) {
    // A quarter of the burst, but never less than one frame, so short bursts still measure an end
    // frame. For example, frames 100 to 110 give a quarter of 2: frames 100-101 and 108-109.
    const size_t quarter = std::max<size_t>((last - first) / 4, 1);
    Burst burst;
    burst.start = static_cast<double>(first) / recording.sampleRate;
    burst.seconds = static_cast<double>(last - first) / recording.sampleRate;
    burst.peakFirstQuarter = peakBetween(recording, first, first + quarter);
    burst.peakLastQuarter = peakBetween(recording, last - quarter, last);
    return burst;
}

}  // namespace

WaveRecording readWaveFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A missing file reads as no bytes, fails the header test below and comes back with valid
    // false.
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    WaveRecording recording;
    if (bytes.size() < kRiffHeaderBytes || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return recording;
    }
    bool formatOk = false;
    // Walks the chunks in file order. A data chunk seen before an accepted fmt chunk is skipped,
    // and an fmt body shorter than 16 bytes is ignored.
    for (size_t at = kRiffHeaderBytes; at + kChunkHeaderBytes <= bytes.size();) {
        const uint32_t size = readLe32(bytes, at + 4);
        const size_t body = at + kChunkHeaderBytes;
        // A size claiming more than the file holds is clipped to the bytes actually present.
        const size_t available = std::min<size_t>(size, bytes.size() - body);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && available >= 16) {
            formatOk = readFormat(bytes, body, recording);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && formatOk) {
            // An odd byte count drops the last byte, since only whole 16-bit samples are kept.
            recording.samples.resize(available / sizeof(int16_t));
            std::memcpy(recording.samples.data(), bytes.data() + body, recording.samples.size() * sizeof(int16_t));
            recording.valid = true;
            return recording;
        }
        // Chunk bodies are padded to an even length, so an odd size also skips one pad byte.
        at = body + size + (size & 1u);
    }
    return recording;
}

int peakAmplitude(const WaveRecording& recording) {
    if (recording.channels == 0) {
        return 0;
    }
    // Frames are samples divided by channels; a partial last frame is left out.
    return peakBetween(recording, 0, recording.samples.size() / recording.channels);
}

// Only frames above the threshold are loud; a peak equal to it counts as quiet. The gap is turned
// into frames, so 0.05 s at 44100 Hz is 2205. A burst ends after its last loud frame, so trailing
// quiet frames never count toward its length.
std::vector<Burst> findBursts(const WaveRecording& recording, int threshold, double minimumGapSeconds) {
    std::vector<Burst> bursts;
    if (recording.channels == 0) {
        return bursts;
    }
    const size_t frames = recording.samples.size() / recording.channels;
    const auto minimumGap = static_cast<size_t>(minimumGapSeconds * recording.sampleRate);
    size_t first = 0;
    size_t lastLoud = 0;
    bool inBurst = false;
    for (size_t frame = 0; frame < frames; ++frame) {
        if (framePeak(recording, frame) <= threshold) {
            continue;
        }
        // More than minimumGap frames since the last loud one closes the old burst before this
        // frame opens a new one.
        if (inBurst && frame - lastLoud > minimumGap) {
            bursts.push_back(makeBurst(recording, first, lastLoud + 1));
            inBurst = false;
        }
        if (!inBurst) {
            first = frame;
            inBurst = true;
        }
        lastLoud = frame;
    }
    // A burst still open when the recording ends is closed at its last loud frame.
    if (inBurst) {
        bursts.push_back(makeBurst(recording, first, lastLoud + 1));
    }
    return bursts;
}

}  // namespace TAV::testing
