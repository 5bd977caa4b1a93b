// Stereo buffer treatments: reverb, loop folding, levelling, interleaving.
#include "tools/bake/audio_buffer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {

namespace {

// Comb and allpass lengths in samples at 44.1 kHz (mutually prime, as the
// classic designs use), scaled to the buffer's rate.
constexpr std::array<int, 4> kCombLengths{1116, 1188, 1277, 1356};
constexpr std::array<int, 2> kAllpassLengths{556, 441};
// Extra samples added to every right-channel delay length, so the two channels' reverbs differ.
constexpr int kStereoSpread = 23;
constexpr double kReferenceRate = 44100.0;
// Share of the previous filtered value kept in each comb's feedback, so each repeat is smoothed
// further.
constexpr double kDamping = 0.35;
constexpr double kAllpassFeedback = 0.5;
// Scales the input of each of the four combs, whose outputs are summed.
constexpr double kCombGain = 0.25;

// Feedback comb: returns the value written `length` steps earlier and stores the input plus a
// low-passed, feedback-scaled copy of that output. Echoes therefore recur every `length` samples
// and shrink by `feedback` each time.
class Comb {
public:
    Comb(size_t length, double feedback) : line_(length, 0.0f), feedback_(feedback) {}
    double process(double input) {
        const double out = line_[index_];
        filtered_ = out * (1.0 - kDamping) + filtered_ * kDamping;
        line_[index_] = static_cast<float>(input + filtered_ * feedback_);
        index_ = (index_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    double feedback_;
    double filtered_ = 0.0;
    size_t index_ = 0;
};

// Allpass stage with fixed feedback 0.5. Its output is the delayed value minus the input.
class Allpass {
public:
    explicit Allpass(size_t length) : line_(length, 0.0f) {}
    double process(double input) {
        const double delayed = line_[index_];
        const double out = delayed - input;
        line_[index_] = static_cast<float>(input + delayed * kAllpassFeedback);
        index_ = (index_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    size_t index_ = 0;
};

void reverbChannel(std::vector<float>& samples, int sampleRate, int spread, double wet, double roomSize) {
    // e.g. at 48 kHz the first left comb gets (1116 + 0) × 48000 / 44100 ≈ 1214.7, truncated to
    // 1214 samples.
    const double scale = sampleRate / kReferenceRate;
    std::vector<Comb> combs;
    for (const int length : kCombLengths) {
        combs.emplace_back(static_cast<size_t>((length + spread) * scale), roomSize);
    }
    std::vector<Allpass> allpasses;
    for (const int length : kAllpassLengths) {
        allpasses.emplace_back(static_cast<size_t>((length + spread) * scale));
    }
    // The dry sample feeds the network and is then mixed linearly with the result, so wet 0 leaves
    // the channel unchanged.
    for (float& sample : samples) {
        double room = 0.0;
        for (Comb& comb : combs) {
            room += comb.process(sample * kCombGain);
        }
        for (Allpass& allpass : allpasses) {
            room = allpass.process(room);
        }
        sample = static_cast<float>(sample * (1.0 - wet) + room * wet);
    }
}

}  // namespace

// The frame count is seconds × rate, truncated. Both channels start silent and equally long.
AudioBuffer::AudioBuffer(int sampleRate, double seconds)
    : sampleRate_(sampleRate), left_(static_cast<size_t>(seconds * sampleRate), 0.0f), right_(left_.size(), 0.0f) {}

// Each call builds fresh delay lines, so no tail carries over between calls, and any tail past the
// buffer's end is dropped.
void AudioBuffer::addReverb(double wet, double roomSize) {
    reverbChannel(left_, sampleRate_, 0, wet, roomSize);
    reverbChannel(right_, sampleRate_, kStereoSpread, wet, roomSize);
}

// Adds every frame past `frames` onto frame i mod frames, then cuts to `frames`, so the tail wraps
// into the loop's start. Folding 10 frames into 4 adds frames 4 and 8 onto 0, and 9 onto 1; a
// buffer no longer than `frames` is unchanged.
void AudioBuffer::foldLoop(size_t frames) {
    for (size_t i = frames; i < left_.size(); ++i) {
        left_[i % frames] += left_[i];
        right_[i % frames] += right_[i];
    }
    left_.resize(std::min(frames, left_.size()));
    right_.resize(left_.size());
}

void AudioBuffer::normalise(double peak) {
    float loudest = 0.0f;
    for (size_t i = 0; i < left_.size(); ++i) {
        loudest = std::max({loudest, std::fabs(left_[i]), std::fabs(right_[i])});
    }
    // A silent buffer is left as it is, which also avoids dividing by zero.
    if (loudest <= 0.0f) {
        return;
    }
    // e.g. peak 0.9 with the loudest sample at 0.45 doubles every sample, in both channels alike.
    const auto gain = static_cast<float>(peak / loudest);
    for (size_t i = 0; i < left_.size(); ++i) {
        left_[i] *= gain;
        right_[i] *= gain;
    }
}

void AudioBuffer::fadeOut(double seconds) {
    // A fade longer than the buffer covers all of it.
    const auto length = std::min(left_.size(), static_cast<size_t>(seconds * sampleRate_));
    const size_t start = left_.size() - length;
    for (size_t i = start; i < left_.size(); ++i) {
        // Gain falls linearly from 1 at the first faded frame to 1/length at the last and never
        // reaches 0: a 4-frame fade scales by 1, 0.75, 0.5 and 0.25.
        const auto gain = static_cast<float>(static_cast<double>(left_.size() - i) / static_cast<double>(length));
        left_[i] *= gain;
        right_[i] *= gain;
    }
}

// channels == 1 averages left and right; any other value gives left, right pairs.
std::vector<float> AudioBuffer::interleaved(int channels) const {
    std::vector<float> out;
    out.reserve(left_.size() * channels);
    for (size_t i = 0; i < left_.size(); ++i) {
        if (channels == 1) {
            out.push_back(0.5f * (left_[i] + right_[i]));
        } else {
            out.push_back(left_[i]);
            out.push_back(right_[i]);
        }
    }
    return out;
}

}  // namespace bake
