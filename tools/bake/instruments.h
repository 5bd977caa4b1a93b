// The soft instruments of the game's sounds and music, each a function that
// plays one note into an AudioBuffer: mallets, bells, an electric piano, a
// warm pad, a round bass, a breathy flute, and filtered noise for taps.
#pragma once

#include <cstdint>

#include "tools/bake/audio_buffer.h"

namespace bake {

struct Note {
    double start = 0.0;     // seconds
    double duration = 0.5;  // seconds held (tails ring on after it)
    double pitch = 69.0;    // MIDI note number, fractions allowed
    double velocity = 0.8;  // 0..1
    double pan = 0.0;       // -1 left .. 1 right
};

double frequencyOf(double pitch);

void playMallet(AudioBuffer& buffer, const Note& note);
void playBell(AudioBuffer& buffer, const Note& note);
void playPiano(AudioBuffer& buffer, const Note& note);
void playPad(AudioBuffer& buffer, const Note& note);
void playBass(AudioBuffer& buffer, const Note& note);
void playFlute(AudioBuffer& buffer, const Note& note);
// Noise through a band-pass around `pitch`'s frequency; `sweep` semitones per
// second move the band (a rising whoosh when positive).
void playNoise(AudioBuffer& buffer, const Note& note, double sweep, uint64_t seed);

}  // namespace bake
