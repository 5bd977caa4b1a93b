// LevelProgress: one level of a player's pack progress (lock, best stars,
// best time, level file) with its XML and binary forms.
#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "engine/player/save_reader.h"
#include "engine/player/save_writer.h"

namespace game {

struct LevelProgress {
    int32_t index = 0;
    uint8_t lock = 1;
    int32_t id = -1;
    int32_t stars = 0;
    float bestTime = 0.0f;
    std::string file;

    // False when "id" is missing.
    bool readXml(pugi::xml_node element, int32_t position);
    void writeXml(pugi::xml_node element) const;
    bool readRecord(TAV::SaveReader& reader);
    void writeRecord(TAV::SaveWriter& writer) const;

    bool operator==(const LevelProgress&) const = default;
};

// A level on disk: index, lock, id, stars, best time, file name length.
inline constexpr size_t kMinimumLevelRecordBytes = 21;

}  // namespace game
