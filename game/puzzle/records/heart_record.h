// HeartRecord: the profile's hearts and their refill queue. The operations
// take the maximum (the profile's "health" item) and the current wall-clock
// time as arguments, so they are plain functions of their inputs.
#pragma once

#include <cstdint>
#include <deque>

#include <pugixml.hpp>

#include "engine/player/save_reader.h"
#include "engine/player/save_writer.h"

namespace game {

struct HeartRecord {
    uint8_t refilling = 0;
    int32_t count = 0;
    int64_t refillSeconds = 0;
    double countdown = 0.0;
    // Seconds since 1970 from which each refilling heart counts, front first.
    std::deque<int64_t> queue;

    // A lost level: false when there is no heart to take.
    bool take(int32_t maximum, int64_t now);
    // False when the hearts are full.
    bool gain(int32_t maximum, int64_t now);
    // Grants every heart that is due; returns whether a refill still runs.
    bool refresh(int32_t maximum, int64_t now);

    // "health" without the queue, as profiles and templates carry it.
    void readXml(pugi::xml_node element);
    void writeXml(pugi::xml_node element) const;
    // The queue as "refill" children with a "time" attribute, for tools that
    // must keep everything the save file holds.
    void readQueueXml(pugi::xml_node element);
    void writeQueueXml(pugi::xml_node element) const;
    bool readRecord(TAV::SaveReader& reader);
    void writeRecord(TAV::SaveWriter& writer) const;

    bool operator==(const HeartRecord&) const = default;
};

}  // namespace game
