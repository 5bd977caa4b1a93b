// PackDescription: one pack of the packs description file (name key, stars
// to open, price, folder of its level files, picture), the file's reader,
// the lookups over the read list and the resource name of a level file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/render/g_sprite.h"
#include "game/puzzle/records/level_progress.h"

namespace TAV {
class LocalisationTable;
}

namespace game {

inline constexpr std::string_view kDefaultPacksDescriptionFile = "data/share/main/other packs_description.xml";

struct PackDescription {
    int id = -1;
    std::string key;
    // Resource folder of the pack's level files.
    std::string path;
    std::unique_ptr<TAV::G_SPRITE> background;
    // The localised text for `key`.
    std::u16string title;
    int starsToPass = 0;
    int price = 0;

    // False when "id", "key", "stars2pass", "price" or "path" is missing.
    // `texts` may be null (the title stays empty).
    bool readXml(pugi::xml_node element, const TAV::LocalisationTable* texts);
};

using PackDescriptionList = std::vector<std::shared_ptr<PackDescription>>;

// Every child of the document element that reads is one entry, in order;
// entries missing a required attribute are discarded with a message. False
// (lastError set) when the file cannot be had.
bool ReadPackDescriptions(std::string_view resourceName, const TAV::LocalisationTable* texts,
                          PackDescriptionList& descriptions);

// Null for an unknown id.
const PackDescription* FindPackDescription(const PackDescriptionList& descriptions, int packId);

// The pack's folder, one space, the level's file: the repository's name of
// the level file.
std::string LevelFileName(const PackDescription& pack, const LevelProgress& level);

}  // namespace game
