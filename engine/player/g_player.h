// gPlayer: the engine's profile. A name, the sound and cursor choices, the
// tutorial flag and named item counters, with their XML form and their binary
// record in "players.save". The game derives its profile from this class and
// appends its own data through the four virtual operations.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <pugixml.hpp>

#include "engine/player/save_format.h"
#include "engine/player/save_reader.h"
#include "engine/player/save_writer.h"

namespace TAV {

inline constexpr float kDefaultVolume = 50.0f;

class gPlayer {
public:
    gPlayer() = default;
    gPlayer(const gPlayer&) = default;
    gPlayer& operator=(const gPlayer&) = default;
    virtual ~gPlayer() = default;

    virtual void readXml(pugi::xml_node element, const SaveFormat& format);
    virtual void writeXml(pugi::xml_node element, const SaveFormat& format) const;
    // False when the record is cut short or damaged; the profile is then not
    // to be used.
    virtual bool readRecord(SaveReader& reader);
    virtual void writeRecord(SaveWriter& writer) const;

    int32_t count(const std::string& item) const;
    void setCount(const std::string& item, int32_t value) { playeritems[item] = value; }
    std::string nameUtf8() const;
    const std::u16string& nameWide() const { return name; }

    // Ordered by byte-wise comparison of the names, as the file stores them.
    std::map<std::string, int32_t> playeritems;
    bool passed_tutorial = false;
    float sound_volume = kDefaultVolume;
    float music_volume = kDefaultVolume;
    bool game_cursor = true;
    std::u16string name;

private:
    void readItemsXml(pugi::xml_node element);
    bool readItemsRecord(SaveReader& reader);
};

}  // namespace TAV
