// Comparisons, decoding and a temporary folder for the player tests.
#include "tests/engine/player/profile_checks.h"

#include <fstream>
#include <iterator>

#include "engine/runtime/utf.h"

namespace TAV::testing {

using game::GG_PLAYER;

// Checks each field with its own EXPECT, so one call reports every mismatch. Statistics, hearts
// and packs are compared with ==, so for those a failure only says that they differ.
void expectSameProfile(const GG_PLAYER& actual, const GG_PLAYER& expected) {
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.playeritems, expected.playeritems);
    EXPECT_EQ(actual.passed_tutorial, expected.passed_tutorial);
    EXPECT_EQ(actual.sound_volume, expected.sound_volume);
    EXPECT_EQ(actual.music_volume, expected.music_volume);
    EXPECT_EQ(actual.game_cursor, expected.game_cursor);
    EXPECT_TRUE(actual.statistics == expected.statistics);
    EXPECT_TRUE(actual.hearts == expected.hearts);
    EXPECT_TRUE(actual.packs == expected.packs);
}

void expectMatchesGolden(const TAV::gPlayer& actualBase, const GoldenProfile& expected, GoldenLayout layout) {
    // Throws std::bad_cast if the decoder built a profile of another type.
    const auto& actual = dynamic_cast<const GG_PLAYER&>(actualBase);
    std::unique_ptr<GG_PLAYER> built = profileFrom(expected);
    if (!layout.withMaxScore) {
        // A layout without max score has no stored maxScore, so the decoder is expected to give
        // score in its place.
        built->statistics.maxScore = built->statistics.score;
    }
    if (!layout.inApp) {
        // Coin-edition layouts carry no lock fields or key, so these are reset to what reading
        // gives.
        for (game::PackProgress& pack : built->packs) {
            pack.lock = 0;
            pack.lockGiven = 0;
            pack.inAppKey.clear();
        }
    }
    expectSameProfile(actual, *built);
}

const GG_PLAYER& gameProfile(const std::unique_ptr<TAV::gPlayer>& profile) {
    // The pointer must not be null, and the cast throws if it holds another profile type.
    return dynamic_cast<const GG_PLAYER&>(*profile);
}

Decoded decode(const std::vector<uint8_t>& bytes, const TAV::SaveFormat& format) {
    Decoded decoded;
    // GG_PLAYER::create is passed so that each decoded record becomes a game profile. The report
    // and contents are filled even when the bytes are damaged.
    decoded.report = TAV::decodeSave(bytes, format, &GG_PLAYER::create, decoded.contents);
    return decoded;
}

namespace {

game::PackProgress packFrom(const GoldenPack& golden) {
    game::PackProgress pack;
    pack.id = golden.id;
    pack.lockGiven = golden.lockGiven;
    // Lock is kept only when lockGiven is set, which matches the reader, so golden profiles that
    // differ only in an unused lock still compare equal.
    pack.lock = golden.lockGiven != 0 ? golden.lock : 0;
    pack.inAppKey = golden.inAppKey;
    for (const GoldenLevel& g : golden.levels) {
        // The order matches the LevelProgress aggregate: index, lock, id, stars, bestTime, file.
        pack.levels.push_back({g.index, g.lock, g.id, g.stars, g.bestTime, g.file});
    }
    return pack;
}

}  // namespace

std::unique_ptr<GG_PLAYER> profileFrom(const GoldenProfile& g) {
    auto profile = std::make_unique<GG_PLAYER>();
    profile->name = TAV::utf8ToUtf16(g.name);
    profile->sound_volume = g.soundVolume;
    profile->music_volume = g.musicVolume;
    profile->passed_tutorial = g.passedTutorial != 0;
    profile->game_cursor = g.gameCursor != 0;
    for (const auto& [item, count] : g.items) {
        profile->playeritems[item] = count;
    }
    profile->hearts = {g.refilling, g.hearts, g.refillSeconds, g.countdown, {g.queue.begin(), g.queue.end()}};
    // Aggregate initialisation, so this order must follow the member order of PlayerStatistics.
    profile->statistics = {g.health,         g.score,       g.maxScore,        g.hintUse,
                           g.withoutHintMax, g.withoutHint, g.withoutErrorMax, g.withoutError,
                           g.badLevelMax,    g.badLevel,    g.minLevelTime};
    for (const GoldenPack& pack : g.packs) {
        profile->packs.push_back(packFrom(pack));
    }
    return profile;
}

std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty vector, because the two iterators compare equal
    // at once.
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    // Trunc replaces any earlier content, and write errors are not checked.
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace TAV::testing
