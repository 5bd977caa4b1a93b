// How fast Ogg Vorbis decodes compared with real time, and what one tick of
// the audio pump costs with all sixteen sources playing (null backend).
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/audio/audio_lock.h"
#include "engine/audio/tc_sound_manager.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/audio/ogg_tone.h"

namespace {

using namespace TAV;

constexpr float kStreamSeconds = 60.0f;

const std::vector<uint8_t>& minuteOfStereo() {
    static const auto bytes = testing::encodeTone({.seconds = kStreamSeconds});
    return bytes;
}

// A preloaded sound is decoded whole when it is created; without a device
// nothing else happens, so this is the decoder alone.
void decodeMinuteOfStereo(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = minuteOfStereo();
    TC_SOUND_MANAGER manager;
    for (auto _ : state) {
        TC_SOUND* sound = manager.createSound(bytes.data(), bytes.size(), true);
        benchmark::DoNotOptimize(sound);
        manager.destroySound(sound);
    }
    // Seconds of audio decoded per second of wall time.
    state.counters["times_real_time"] =
        benchmark::Counter(kStreamSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(decodeMinuteOfStereo)->Unit(benchmark::kMillisecond);

// Arg 1: streamed sounds (the tick may refill a buffer), 0: preloaded ones.
void pumpTickWithSixteenPlaying(benchmark::State& state) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    frameDelta = 1.0f / 60.0f;
    const bool streamed = state.range(0) == 1;
    const std::vector<uint8_t>& bytes = minuteOfStereo();
    TC_SOUND_MANAGER manager;
    if (manager.open() != 1) {
        state.SkipWithError("no audio device (null backend)");
        return;
    }
    for (int i = 0; i < kMaxLiveSources; ++i) {
        manager.createSound(bytes.data(), bytes.size(), !streamed)->play();
    }
    for (auto _ : state) {
        manager.pump();
    }
    state.counters["live_sources"] = liveSourceCount();
}
BENCHMARK(pumpTickWithSixteenPlaying)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
