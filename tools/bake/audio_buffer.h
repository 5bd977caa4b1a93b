// A stereo float buffer that instruments play into, with the few treatments
// every baked sound shares: a small room reverb, loop folding, levelling and
// conversion to interleaved samples for the encoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bake {

class AudioBuffer {
public:
    AudioBuffer(int sampleRate, double seconds);

    int sampleRate() const { return sampleRate_; }
    size_t frames() const { return left_.size(); }
    // Adds one frame; frames outside the buffer are dropped.
    void add(size_t frame, double left, double right) {
        if (frame < left_.size()) {
            left_[frame] += static_cast<float>(left);
            right_[frame] += static_cast<float>(right);
        }
    }

    // A Schroeder room: parallel damped combs, then allpasses; `wet` 0..1.
    void addReverb(double wet, double roomSize);
    // Adds everything after `frames` onto the start and cuts it there, so the
    // tails of the end ring on into the beginning when the piece loops.
    void foldLoop(size_t frames);
    // Scales to the given peak (0..1).
    void normalise(double peak);
    // Fades the last `seconds` to silence.
    void fadeOut(double seconds);

    // Interleaved left/right (or the mid of both when `channels` is 1).
    std::vector<float> interleaved(int channels) const;

private:
    int sampleRate_;
    std::vector<float> left_;
    std::vector<float> right_;
};

}  // namespace bake
