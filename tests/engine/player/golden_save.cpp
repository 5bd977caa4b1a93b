// The test-side save writer, field by field from the layout tables.
#include "tests/engine/player/golden_save.h"

#include <cstring>

namespace TAV::testing {

// Writes the low `size` bytes, least significant first: 0x01020304 with size 4 gives 04 03 02 01.
void GoldenBytes::little(uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes_.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

// memcpy carries the exact IEEE bit pattern into an integer, which is then written little-endian
// like any uint32.
void GoldenBytes::float32(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    uint32(bits);
}

// The same bit copy for a double, written through the 64-bit integer path.
void GoldenBytes::float64(double value) {
    int64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    int64(bits);
}

// The 32-bit prefix counts bytes, not characters: the UTF-8 "Zoë" is written as length 4 followed
// by its four bytes.
void GoldenBytes::text(const std::string& value) {
    int32(static_cast<int32_t>(value.size()));
    for (char c : value) {
        byte(static_cast<uint8_t>(c));
    }
}

namespace {

// A pack is its id, then only in the in-app layout a lock-given flag, a lock byte written only
// when that flag is non-zero, and the in-app key; after that comes the level count and each
// level's six fields.
void writePack(GoldenBytes& out, const GoldenPack& pack, GoldenLayout layout) {
    out.uint32(pack.id);
    if (layout.inApp) {
        out.byte(pack.lockGiven);
        if (pack.lockGiven != 0) {
            out.byte(pack.lock);
        }
        out.text(pack.inAppKey);
    }
    out.int32(static_cast<int32_t>(pack.levels.size()));
    for (const GoldenLevel& level : pack.levels) {
        out.int32(level.index);
        out.byte(level.lock);
        out.int32(level.id);
        out.int32(level.stars);
        out.float32(level.bestTime);
        out.text(level.file);
    }
}

}  // namespace

// Name, the two volumes, two flag bytes, then the item count and each name/count pair in vector
// order.
void writeGoldenBase(GoldenBytes& out, const GoldenProfile& p) {
    out.text(p.name);
    out.float32(p.soundVolume);
    out.float32(p.musicVolume);
    out.byte(p.passedTutorial);
    out.byte(p.gameCursor);
    out.int32(static_cast<int32_t>(p.items.size()));
    for (const auto& [name, count] : p.items) {
        out.text(name);
        out.int32(count);
    }
}

// After the base come the heart refill fields, the queue length and its times, the health, eight
// uint32 statistics in this fixed order and the minimum level time. maxScore is written only in
// the withMaxScore layout, and the packs come last.
void writeGoldenProfile(GoldenBytes& out, const GoldenProfile& p, GoldenLayout layout) {
    writeGoldenBase(out, p);
    out.byte(p.refilling);
    out.int32(p.hearts);
    out.float64(p.countdown);
    out.int64(p.refillSeconds);
    out.int32(static_cast<int32_t>(p.queue.size()));
    for (int64_t time : p.queue) {
        out.int64(time);
    }
    out.int32(p.health);
    for (uint32_t value : {p.score, p.hintUse, p.withoutHintMax, p.withoutHint, p.withoutErrorMax, p.withoutError,
                           p.badLevelMax, p.badLevel}) {
        out.uint32(value);
    }
    out.float32(p.minLevelTime);
    if (layout.withMaxScore) {
        out.uint32(p.maxScore);
    }
    out.int32(static_cast<int32_t>(p.packs.size()));
    for (const GoldenPack& pack : p.packs) {
        writePack(out, pack, layout);
    }
}

// A file is a presence byte for the current profile's name (followed by the name when present),
// the profile count, each profile, and a final 0x0A byte.
std::vector<uint8_t> goldenSave(const std::optional<std::string>& current, const std::vector<GoldenProfile>& profiles,
                                GoldenLayout layout) {
    GoldenBytes out;
    out.byte(current ? 1 : 0);
    if (current) {
        out.text(*current);
    }
    out.int32(static_cast<int32_t>(profiles.size()));
    for (const GoldenProfile& profile : profiles) {
        writeGoldenProfile(out, profile, layout);
    }
    out.byte(0x0A);
    return out.bytes();
}

// The health is negative so that signed fields get tested, and the items are listed in
// alphabetical order.
GoldenProfile sampleProfile(const std::string& name) {
    GoldenProfile p;
    p.name = name;
    p.soundVolume = 75.5f;
    p.musicVolume = 20.0f;
    p.passedTutorial = 1;
    p.gameCursor = 0;
    p.items = {{"errors", 3},      {"health", 5},        {"refill_health", 1},
               {"refill_hint", 2}, {"second_chance", 0}, {"start_hint", 4}};
    p.refilling = 1;
    p.hearts = 3;
    p.countdown = 412.25;
    p.refillSeconds = 600;
    p.queue = {1700000000, 1700000600};
    p.health = -2;
    p.score = 1234;
    p.hintUse = 7;
    p.withoutHintMax = 5;
    p.withoutHint = 2;
    p.withoutErrorMax = 4;
    p.withoutError = 1;
    p.badLevelMax = 3;
    p.badLevel = 0;
    p.minLevelTime = 41.5f;
    p.maxScore = 2000;
    // The first pack has lock-given 1 and the key "pack.one" and holds two levels; the second has
    // an empty key and one level, whose lock is 1. Level fields are index, lock, id, stars, best
    // time, file.
    p.packs = {{1, 1, 0, "pack.one", {{0, 0, 1, 3, 30.5f, "01.xml"}, {1, 0, 2, 1, 99.0f, "02.xml"}}},
               {2, 0, 0, "", {{0, 1, 1, 0, 0.0f, "b01.xml"}}}};
    return p;
}

}  // namespace TAV::testing
