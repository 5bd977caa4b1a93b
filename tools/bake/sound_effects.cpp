// Recipes of the sound effects: a few notes of the soft instruments each.
// Effects peak below the music so that they sit inside it, not on top.
#include "tools/bake/sound_effects.h"

#include "tools/bake/instruments.h"

namespace bake {

namespace {

constexpr double kEffectPeak = 0.7;
constexpr double kQuietPeak = 0.45;

AudioBuffer fullTile() {
    // A wooden tap with a soft thump under it.
    AudioBuffer buffer(kEffectSampleRate, 0.35);
    playMallet(buffer, {0.0, 0.02, 76.0, 0.9, 0.0});
    playBass(buffer, {0.0, 0.03, 52.0, 0.35, 0.0});
    playNoise(buffer, {0.0, 0.006, 96.0, 0.25, 0.0}, 0.0, 11);
    return buffer;
}

AudioBuffer emptyTile() {
    // A pencil stroke: a short band of noise and a light tick.
    AudioBuffer buffer(kEffectSampleRate, 0.2);
    playNoise(buffer, {0.0, 0.05, 100.0, 0.7, 0.0}, -40.0, 23);
    playMallet(buffer, {0.0, 0.01, 83.0, 0.25, 0.0});
    return buffer;
}

AudioBuffer errorClick() {
    // A low, muted pair a semitone apart, falling slightly: wrong, not harsh.
    AudioBuffer buffer(kEffectSampleRate, 0.6);
    playPiano(buffer, {0.0, 0.22, 50.0, 0.8, -0.1});
    playPiano(buffer, {0.0, 0.22, 51.0, 0.6, 0.1});
    playBass(buffer, {0.0, 0.2, 38.0, 0.5, 0.0});
    return buffer;
}

AudioBuffer levelWin() {
    // A rising major arpeggio of bells settling on a shimmering chord.
    AudioBuffer buffer(kEffectSampleRate, 2.6);
    const double pitches[] = {72.0, 76.0, 79.0, 84.0};
    for (int i = 0; i < 4; ++i) {
        playBell(buffer, {0.11 * i, 0.3, pitches[i], 0.7, -0.3 + 0.2 * i});
    }
    for (const double pitch : {60.0, 64.0, 67.0, 72.0}) {
        playPad(buffer, {0.44, 1.2, pitch, 0.35, 0.0});
    }
    playBell(buffer, {0.5, 0.8, 88.0, 0.3, 0.2});
    buffer.addReverb(0.25, 0.78);
    return buffer;
}

AudioBuffer levelLose() {
    // Three falling notes in minor, softly.
    AudioBuffer buffer(kEffectSampleRate, 2.0);
    const double pitches[] = {69.0, 65.0, 62.0};
    for (int i = 0; i < 3; ++i) {
        playPiano(buffer, {0.22 * i, i == 2 ? 0.9 : 0.2, pitches[i], 0.7, 0.0});
    }
    playPad(buffer, {0.44, 0.8, 50.0, 0.3, 0.0});
    buffer.addReverb(0.25, 0.75);
    return buffer;
}

AudioBuffer levelShow() {
    // A rising breath of air and a chime as the board appears.
    AudioBuffer buffer(kEffectSampleRate, 1.4);
    playNoise(buffer, {0.0, 0.4, 84.0, 0.5, 0.0}, 24.0, 37);
    playBell(buffer, {0.32, 0.3, 79.0, 0.55, 0.15});
    playBell(buffer, {0.4, 0.3, 86.0, 0.3, -0.15});
    buffer.addReverb(0.3, 0.8);
    return buffer;
}

AudioBuffer buttonClick() {
    AudioBuffer buffer(kEffectSampleRate, 0.2);
    playMallet(buffer, {0.0, 0.01, 81.0, 0.8, 0.0});
    playNoise(buffer, {0.0, 0.004, 100.0, 0.2, 0.0}, 0.0, 41);
    return buffer;
}

AudioBuffer buttonBack() {
    AudioBuffer buffer(kEffectSampleRate, 0.25);
    playMallet(buffer, {0.0, 0.01, 74.0, 0.8, 0.0});
    playNoise(buffer, {0.0, 0.004, 96.0, 0.2, 0.0}, 0.0, 43);
    return buffer;
}

AudioBuffer starShow() {
    AudioBuffer buffer(kEffectSampleRate, 1.2);
    playBell(buffer, {0.0, 0.2, 91.0, 0.6, 0.0});
    playBell(buffer, {0.06, 0.2, 98.0, 0.3, 0.0});
    buffer.addReverb(0.2, 0.7);
    return buffer;
}

SoundEffect levelled(std::string name, AudioBuffer buffer, double peak) {
    buffer.normalise(peak);
    return {std::move(name), std::move(buffer)};
}

}  // namespace

std::vector<SoundEffect> makeSoundEffects() {
    std::vector<SoundEffect> effects;
    effects.push_back(levelled("fulltileclick", fullTile(), kEffectPeak));
    effects.push_back(levelled("emptytileclick", emptyTile(), kQuietPeak));
    effects.push_back(levelled("errorclick", errorClick(), kEffectPeak));
    effects.push_back(levelled("levelwin", levelWin(), kEffectPeak));
    effects.push_back(levelled("levelloose", levelLose(), kEffectPeak));
    effects.push_back(levelled("levelshow", levelShow(), kQuietPeak));
    effects.push_back(levelled("buttonclick", buttonClick(), kQuietPeak));
    effects.push_back(levelled("buttonback", buttonBack(), kQuietPeak));
    effects.push_back(levelled("star", starShow(), kQuietPeak));
    return effects;
}

}  // namespace bake
