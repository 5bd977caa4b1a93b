// A test-side writer of "players.save" that follows the layout tables field
// by field, independent of the code under test, for golden files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TAV::testing {

struct GoldenLevel {
    int32_t index = 0;
    uint8_t lock = 1;
    int32_t id = 0;
    int32_t stars = 0;
    float bestTime = 0.0f;
    std::string file;
};

struct GoldenPack {
    uint32_t id = 0;
    uint8_t lockGiven = 0;
    uint8_t lock = 0;
    std::string inAppKey;
    std::vector<GoldenLevel> levels;
};

struct GoldenProfile {
    std::string name;  // UTF-8
    float soundVolume = 50.0f;
    float musicVolume = 50.0f;
    uint8_t passedTutorial = 0;
    uint8_t gameCursor = 1;
    std::vector<std::pair<std::string, int32_t>> items;  // written in this order
    uint8_t refilling = 0;
    int32_t hearts = 0;
    double countdown = 0.0;
    int64_t refillSeconds = 0;
    std::vector<int64_t> queue;
    int32_t health = 0;
    uint32_t score = 0;
    uint32_t hintUse = 0;
    uint32_t withoutHintMax = 0;
    uint32_t withoutHint = 0;
    uint32_t withoutErrorMax = 0;
    uint32_t withoutError = 0;
    uint32_t badLevelMax = 0;
    uint32_t badLevel = 0;
    float minLevelTime = 0.0f;
    uint32_t maxScore = 0;
    std::vector<GoldenPack> packs;
};

struct GoldenLayout {
    bool withMaxScore = true;
    bool inApp = false;
};

class GoldenBytes {
public:
    void byte(uint8_t value) { bytes_.push_back(value); }
    void int32(int32_t value) { little(static_cast<uint32_t>(value), 4); }
    void uint32(uint32_t value) { little(value, 4); }
    void int64(int64_t value) { little(static_cast<uint64_t>(value), 8); }
    void float32(float value);
    void float64(double value);
    void text(const std::string& value);
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // Takes back the last bytes written, to write a field again.
    void dropLast(size_t count) { bytes_.resize(bytes_.size() - count); }

private:
    void little(uint64_t value, int size);
    std::vector<uint8_t> bytes_;
};

// The engine's part of a profile record only (name to items).
void writeGoldenBase(GoldenBytes& out, const GoldenProfile& profile);
void writeGoldenProfile(GoldenBytes& out, const GoldenProfile& profile, GoldenLayout layout);
std::vector<uint8_t> goldenSave(const std::optional<std::string>& current, const std::vector<GoldenProfile>& profiles,
                                GoldenLayout layout);

// A profile with some of everything: items, a heart queue, statistics, two packs.
GoldenProfile sampleProfile(const std::string& name);

}  // namespace TAV::testing
