// Reading and writing a save of 20 profiles with 10 packs of 30 levels each:
// the codec alone, and the whole safe save to a file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/player/g_player_list.h"
#include "engine/player/save_codec.h"
#include "game/puzzle/records/gg_player.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr int kProfiles = 20;
constexpr int kPacks = 10;
constexpr int kLevels = 30;

// Profile number n is named "player " plus the letter 'A' + n, so 0 gives "player A" and 19 gives
// "player T". Every profile gets six counts of 3, two heart times, and 10 packs with ids 1 to 10.
std::unique_ptr<game::GG_PLAYER> fullProfile(int number) {
    auto profile = std::make_unique<game::GG_PLAYER>();
    profile->name = u"player " + std::u16string(1, static_cast<char16_t>(u'A' + number));
    for (const char* item : {"errors", "health", "refill_health", "refill_hint", "second_chance", "start_hint"}) {
        profile->setCount(item, 3);
    }
    profile->hearts.queue = {1700000000, 1700000600};
    for (int p = 0; p < kPacks; ++p) {
        game::PackProgress pack;
        pack.id = static_cast<uint32_t>(p + 1);
        for (int l = 0; l < kLevels; ++l) {
            // Level l becomes {l, 0, l + 1, l % 4, 30.5, "level_l.xml"}, so level 5 is {5, 0, 6,
            // 1, 30.5f, "level_5.xml"}.
            pack.levels.push_back({l, 0, l + 1, l % 4, 30.5f, "level_" + std::to_string(l) + ".xml"});
        }
        profile->packs.push_back(std::move(pack));
    }
    return profile;
}

// Twenty profiles, held through base-class pointers.
std::vector<std::unique_ptr<TAV::gPlayer>> fullSave() {
    std::vector<std::unique_ptr<TAV::gPlayer>> profiles;
    for (int i = 0; i < kProfiles; ++i) {
        profiles.push_back(fullProfile(i));
    }
    return profiles;
}

void BM_EncodeSave(benchmark::State& state) {
    const auto profiles = fullSave();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TAV::encodeSave(u"player A", profiles, {}));
    }
    // The byte count comes from one extra encode after the timed loop.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(TAV::encodeSave(u"player A", profiles, {}).size()));
}
BENCHMARK(BM_EncodeSave)->Unit(benchmark::kMicrosecond);

void BM_DecodeSave(benchmark::State& state) {
    // Encoded once, outside the loop, so only decoding is timed.
    const auto bytes = TAV::encodeSave(u"player A", fullSave(), {});
    for (auto _ : state) {
        // A fresh SaveContents in each pass keeps results from piling up between runs.
        TAV::SaveContents contents;
        benchmark::DoNotOptimize(TAV::decodeSave(bytes, {}, &game::GG_PLAYER::create, contents));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeSave)->Unit(benchmark::kMicrosecond);

// The file round trip, fsync included: what a SaveAll and a start-up cost.
void BM_SaveAndLoadFile(benchmark::State& state) {
    const TAV::testing::TemporaryFolder temporary("player_bench_");
    // An empty path means the folder could not be made.
    if (temporary.path().empty()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::string folder = temporary.path().string() + "/";
    TAV::gPlayerList list(&game::GG_PLAYER::create);
    // The list takes ownership of each profile.
    for (auto& profile : fullSave()) {
        list.add(std::move(profile));
    }
    std::string error;
    for (auto _ : state) {
        // Any result other than 1 stops the benchmark and reports the error text.
        if (list.save(folder, error) != 1) {
            state.SkipWithError(error.c_str());
            return;
        }
        // A new list in each pass, so every load starts empty and its construction is timed too.
        TAV::gPlayerList loaded(&game::GG_PLAYER::create);
        benchmark::DoNotOptimize(loaded.load(folder));
    }
}
BENCHMARK(BM_SaveAndLoadFile)->Unit(benchmark::kMicrosecond);

}  // namespace
