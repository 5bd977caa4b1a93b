// PackProgress: a player's progress in one pack (its lock fields for in-app
// editions and its levels) with its XML and binary forms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/player/save_reader.h"
#include "engine/player/save_writer.h"
#include "game/puzzle/records/level_progress.h"

namespace game {

struct PackProgress {
    uint32_t id = UINT32_MAX;
    uint8_t lock = 0;
    uint8_t lockGiven = 0;
    std::string inAppKey;
    std::vector<LevelProgress> levels;
    // Cached sum of the levels' stars; TotalStars recomputes it.
    uint16_t starTotal = 0;

    // False when "id" or a level's "id" is missing; the entry is then discarded.
    bool readXml(pugi::xml_node element, bool inAppEdition);
    void writeXml(pugi::xml_node element, bool inAppEdition) const;
    bool readRecord(TAV::SaveReader& reader);
    void writeRecord(TAV::SaveWriter& writer) const;

    LevelProgress* findLevel(int32_t levelId);
    uint16_t recomputeStarTotal();
    // Share of levels won at least once, 0 for a pack without levels.
    double PackCompletion() const;

    bool operator==(const PackProgress&) const = default;
};

// A pack on disk at least: id and level count.
inline constexpr size_t kMinimumPackRecordBytes = 8;

}  // namespace game
