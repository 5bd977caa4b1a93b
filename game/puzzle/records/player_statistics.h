// PlayerStatistics: the counters behind the results screens and trophies
// (score, streaks, hints, fastest win), their XML and binary forms, and how a
// won or lost level changes them.
#pragma once

#include <cstdint>

#include <pugixml.hpp>

#include "engine/player/save_reader.h"
#include "engine/player/save_writer.h"

namespace game {

struct PlayerStatistics {
    int32_t health = 0;
    uint32_t score = 0;
    uint32_t maxScore = 0;
    uint32_t hintUse = 0;
    uint32_t withoutHintMax = 0;
    uint32_t withoutHint = 0;
    uint32_t withoutErrorMax = 0;
    uint32_t withoutError = 0;
    uint32_t badLevelMax = 0;
    uint32_t badLevel = 0;
    float minLevelTime = 0.0f;

    void readXml(pugi::xml_node element);
    void writeXml(pugi::xml_node element) const;
    // maxScore is on disk only from save version 65792 on.
    bool readRecord(TAV::SaveReader& reader);
    void writeRecord(TAV::SaveWriter& writer) const;

    void recordWin(int errors, int hintsUsed, uint32_t reward, float seconds);
    void recordLoss();
    void recordHint() { ++hintUse; }

    bool operator==(const PlayerStatistics&) const = default;
};

}  // namespace game
