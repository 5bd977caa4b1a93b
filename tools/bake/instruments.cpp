// Additive, FM and filtered-noise voices. Every voice is a sum of sines read
// from one shared table by running phases, shaped by short attacks and
// exponential decays (per-sample factors), so that nothing clicks or buzzes
// and a note stops being computed once it has died away.
#include "tools/bake/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace bake {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kTableSize = 4096;
constexpr double kTuningA4 = 440.0;
constexpr double kMidiA4 = 69.0;
constexpr double kSilence = 1e-4;  // -80 dB: a decaying note is finished below this

using WaveTable = std::vector<double>;

WaveTable makeTable(const std::vector<double>& harmonics) {
    // One guard entry past the end repeats the cycle's start, since every harmonic's sine is 0 at
    // both ends, so interpolation at the last index can read index + 1. Values are not normalised:
    // the soft saw's amplitudes add up to 1.78.
    WaveTable values(kTableSize + 1, 0.0);
    for (int i = 0; i <= kTableSize; ++i) {
        for (size_t n = 0; n < harmonics.size(); ++n) {
            values[i] += harmonics[n] * std::sin(kTwoPi * static_cast<double>(n + 1) * i / kTableSize);
        }
    }
    return values;
}

const WaveTable& sineTable() {
    static const WaveTable table = makeTable({1.0});
    return table;
}

// A saw whose harmonics fall faster than 1/n: warm, not buzzy.
const WaveTable& softSawTable() {
    static const WaveTable table = makeTable({1.0, 0.38, 0.2, 0.11, 0.06, 0.03});
    return table;
}

// A phase in cycles, kept in [0, 1), read through a table.
class Oscillator {
public:
    // increment_ is cycles per sample: 440 Hz at 44100 Hz advances 0.00998 cycles, about 41 table
    // entries.
    Oscillator(const WaveTable& table, double frequency, double sampleRate)
        : table_(&table), increment_(frequency / sampleRate) {}

    double next(double bend = 1.0) {
        const double position = phase_ * kTableSize;
        const auto index = static_cast<int>(position);
        const double value = (*table_)[index] + ((*table_)[index + 1] - (*table_)[index]) * (position - index);
        // bend scales only this step, which is how FM and vibrato move the pitch without changing
        // the base frequency; the floor keeps the phase in [0, 1).
        phase_ += increment_ * bend;
        phase_ -= std::floor(phase_);
        return value;
    }

private:
    const WaveTable* table_;
    double increment_;
    double phase_ = 0.0;
};

// exp(-t / seconds), one multiplication per sample.
class Decay {
public:
    // A decay time of 0 gives factor 1, a level that holds; otherwise the value falls to 1/e after
    // seconds × sampleRate samples. next returns the value before the step, so the first sample is
    // full.
    Decay(double seconds, double sampleRate) : factor_(seconds > 0.0 ? std::exp(-1.0 / (seconds * sampleRate)) : 1.0) {}
    double next() {
        const double current = value_;
        value_ *= factor_;
        return current;
    }
    double value() const { return value_; }

private:
    double factor_;
    double value_ = 1.0;
};

struct Partial {
    double ratio;
    double amplitude;
    double decay;  // seconds to fall to 1/e; 0 holds
};

struct Envelope {
    double attack;
    double release;
};

// Linear rise over attack, full level until held, then a linear fall to 0 over release; the
// product lets a very short note start falling before its attack ends.
double envelopeAt(double t, double held, const Envelope& envelope) {
    const double rise = t < envelope.attack ? t / envelope.attack : 1.0;
    const double fall = t <= held ? 1.0 : std::max(0.0, 1.0 - (t - held) / envelope.release);
    return rise * fall;
}

void panGains(double pan, double& left, double& right) {
    // Equal-power pan: pan 0 gives 0.707 on each side, so the power stays the same across
    // positions; pan −1 gives left 1, right 0.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    left = std::cos(angle);
    right = std::sin(angle);
}

// The common loop: `voice(t)` gives the next mono value (called once per
// frame, in order); `finished(t)` may end the note early once it is silent.
template <typename Voice, typename Finished>
void render(AudioBuffer& buffer, const Note& note, double length, Voice&& voice, Finished&& finished) {
    double left = 0.0;
    double right = 0.0;
    panGains(note.pan, left, right);
    const double rate = buffer.sampleRate();
    const auto first = static_cast<size_t>(note.start * rate);
    const auto count = static_cast<size_t>(length * rate);
    for (size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        // finished is asked every 256 frames from frame 0, so the silence test is cheap and a note
        // ends at most 255 frames after it qualifies.
        if ((i & 255) == 0 && finished(t)) {
            return;
        }
        const double value = voice(t) * note.velocity;
        buffer.add(first + i, value * left, value * right);
    }
}

template <typename Voice>
void render(AudioBuffer& buffer, const Note& note, double length, Voice&& voice) {
    render(buffer, note, length, voice, [](double) { return false; });
}

// Each partial is a sine at ratio times the note's frequency with its own exponential decay,
// summed and shaped by the envelope; ringTime is how long the tail may last past the held
// duration.
void playPartials(AudioBuffer& buffer, const Note& note, const std::vector<Partial>& partials, const Envelope& envelope,
                  double ringTime) {
    const double frequency = frequencyOf(note.pitch);
    const double rate = buffer.sampleRate();
    std::vector<Oscillator> oscillators;
    std::vector<Decay> decays;
    for (const Partial& partial : partials) {
        oscillators.emplace_back(sineTable(), frequency * partial.ratio, rate);
        decays.emplace_back(partial.decay, rate);
    }
    const double held = note.duration;
    const auto voice = [&](double t) {
        double value = 0.0;
        for (size_t p = 0; p < partials.size(); ++p) {
            value += partials[p].amplitude * decays[p].next() * oscillators[p].next();
        }
        return value * envelopeAt(t, held, envelope);
    };
    // Stops early only after the held part and once every partial is under kSilence, so a held
    // note is never cut.
    const auto finished = [&](double t) {
        return t > held &&
               std::all_of(decays.begin(), decays.end(), [](const Decay& d) { return d.value() < kSilence; });
    };
    render(buffer, note, held + ringTime, voice, finished);
}

// Two-pole state-variable band-pass, for noise.
class BandPass {
public:
    double process(double input, double frequency, double sampleRate) {
        // f = 2 sin(π·fc/fs) tunes the state-variable filter; capping fc at a sixth of the sample
        // rate keeps the loop stable, and damping 0.7 gives a fairly wide band.
        const double f = 2.0 * std::sin(std::numbers::pi * std::min(frequency, sampleRate / 6.0) / sampleRate);
        low_ += f * band_;
        const double high = input - low_ - kDampingQ * band_;
        band_ += f * high;
        return band_;
    }

private:
    static constexpr double kDampingQ = 0.7;
    double low_ = 0.0;
    double band_ = 0.0;
};

}  // namespace

// Equal temperament from A4 = 440 Hz at note 69: note 81 gives 880 Hz, note 60 about 261.6 Hz.
double frequencyOf(double pitch) {
    return kTuningA4 * std::pow(2.0, (pitch - kMidiA4) / 12.0);
}

void playMallet(AudioBuffer& buffer, const Note& note) {
    // Wooden bars ring at about 1 : 4 : 10; higher bars die sooner.
    const double body = std::clamp(0.5 * std::sqrt(440.0 / frequencyOf(note.pitch)), 0.12, 0.9);
    // body is the main ring: 0.5 s at A4, 0.35 s at A5, and A2's 1.0 is clamped to 0.9. The upper
    // partials die 3.5 and 8 times faster, and the tail may ring for four times body.
    playPartials(buffer, note, {{1.0, 1.0, body}, {3.93, 0.28, body / 3.5}, {9.8, 0.06, body / 8.0}}, {0.002, 0.05},
                 body * 4.0);
}

void playBell(AudioBuffer& buffer, const Note& note) {
    // Ratios 2.76, 5.4 and 8.93 are not whole multiples; the lowest partial decays slowest, and
    // the tail is allowed 3 s past the held part.
    playPartials(buffer, note,
                 {{1.0, 1.0, 1.6}, {2.0, 0.35, 1.1}, {2.76, 0.3, 0.6}, {5.4, 0.12, 0.3}, {8.93, 0.05, 0.18}},
                 {0.004, 0.4}, 3.0);
}

void playPiano(AudioBuffer& buffer, const Note& note) {
    const double frequency = frequencyOf(note.pitch);
    const double rate = buffer.sampleRate();
    const double held = note.duration;
    const Envelope envelope{0.004, 0.25};
    Oscillator modulator(sineTable(), frequency, rate);
    Oscillator carrier(sineTable(), frequency, rate);
    Oscillator tine(sineTable(), frequency * 14.0, rate);
    Decay brightness(0.3, rate);
    Decay tineDecay(0.08, rate);
    Decay body(1.6, rate);
    render(buffer, note, held + envelope.release, [&](double t) {
        // The modulator bends the carrier's phase: bright at the strike, mellow after.
        const double index = 1.3 * brightness.next() + 0.15;
        // At the strike the index is 1.45, so the carrier's step swings between 0.275 and 1.725
        // times normal; as brightness decays the index settles at 0.15, a swing of ±7.5%.
        const double bend = 1.0 + index * modulator.next() * 0.5;
        // A quiet partial at 14 times the fundamental, falling to 1/e in 0.08 s, marks the strike.
        const double tone = carrier.next(bend) + 0.06 * tineDecay.next() * tine.next();
        return tone * body.next() * envelopeAt(t, held, envelope) * 0.7;
    });
}

void playPad(AudioBuffer& buffer, const Note& note) {
    // Two soft saws a few cents apart, with a slow swell.
    const double frequency = frequencyOf(note.pitch);
    const double rate = buffer.sampleRate();
    const double held = note.duration;
    // The attack is capped at half the held time, so short notes still reach full level.
    const Envelope envelope{std::min(1.2, held * 0.5), 1.4};
    // ±0.25% is about ±4.3 cents; the two saws drift in and out of phase.
    constexpr double kDetune = 0.0025;
    Oscillator upper(softSawTable(), frequency * (1.0 + kDetune), rate);
    Oscillator lower(softSawTable(), frequency * (1.0 - kDetune), rate);
    // A 0.23 Hz sine moves the level by ±8%, one cycle about every 4.3 s.
    Oscillator swell(sineTable(), 0.23, rate);
    render(buffer, note, held + envelope.release, [&](double t) {
        const double breathe = 1.0 + 0.08 * swell.next();
        return 0.45 * (upper.next() + lower.next()) * breathe * envelopeAt(t, held, envelope);
    });
}

void playBass(AudioBuffer& buffer, const Note& note) {
    playPartials(buffer, note, {{1.0, 1.0, 1.4}, {2.0, 0.22, 0.6}, {3.0, 0.07, 0.3}}, {0.012, 0.12}, 0.15);
}

void playFlute(AudioBuffer& buffer, const Note& note) {
    const double frequency = frequencyOf(note.pitch);
    const double rate = buffer.sampleRate();
    const double held = note.duration;
    const Envelope envelope{0.07, 0.15};
    Oscillator first(sineTable(), frequency, rate);
    Oscillator second(sineTable(), 2.0 * frequency, rate);
    Oscillator third(sineTable(), 3.0 * frequency, rate);
    Oscillator vibrato(sineTable(), 5.0, rate);
    render(buffer, note, held + envelope.release, [&](double t) {
        // Vibrato grows in over the first 0.4 s, as a player's would.
        const double bend = 1.0 + std::min(1.0, t / 0.4) * 0.004 * vibrato.next();
        // All three harmonics get the same bend so they stay in tune with each other; a depth of
        // 0.4% is about 7 cents, at 5 Hz.
        const double tone = first.next(bend) + 0.12 * second.next(bend) + 0.04 * third.next(bend);
        return 0.8 * tone * envelopeAt(t, held, envelope);
    });
}

void playNoise(AudioBuffer& buffer, const Note& note, double sweep, uint64_t seed) {
    // An xorshift state of 0 would stay 0 forever, so the low bit is forced on; the same seed
    // always gives the same noise.
    uint64_t state = seed | 1;
    BandPass filter;
    const double rate = buffer.sampleRate();
    const double held = note.duration;
    const Envelope envelope{std::min(0.01, held * 0.3), held * 0.6};
    render(buffer, note, held + envelope.release, [&](double t) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 53 bits become a double in [0, 1), then are mapped to [−1, 1).
        const double white = static_cast<double>(state >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
        // The band moves by sweep semitones per second: pitch 84 with sweep 12 starts at about
        // 1047 Hz and reaches 2093 Hz after one second.
        const double centre = frequencyOf(note.pitch + sweep * t);
        return 2.0 * filter.process(white, centre, rate) * envelopeAt(t, held, envelope);
    });
}

}  // namespace bake
