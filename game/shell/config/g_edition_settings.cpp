// Choosing and reading the edition record of "editions.xml".
#include "game/shell/config/g_edition_settings.h"

#include <array>
#include <string>

#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"

namespace game {

namespace {

using TAV::childByName;
using TAV::readBool;
using TAV::readText;

// read checks for these children before fill runs. "leaderboard", "packs_description" and
// "unlock_pack_immediately" are not among them, so an edition may lack them.
constexpr std::array kRequiredChildren{"scenes", "store",    "tutorial",      "trophies",         "inapp",
                                       "ad",     "platform", "heart",         "pack_logic_stars", "store_button",
                                       "player", "free",     "default_player"};

// Scans the element children of root in order and compares their "type" attribute, so with a
// duplicated type the earlier entry wins. The element's name is not checked here, which is why
// read tests it afterwards. Returns a null node when nothing matches.
pugi::xml_node findEdition(pugi::xml_node root, std::string_view edition) {
    for (pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_element && readText(child.attribute("type")) == edition) {
            return child;
        }
    }
    return {};
}

// Returns -1 so that read can return the report's result directly.
int failEdition(std::string_view edition, const std::string& why) {
    TAV::reportError("Configuration: the edition \"" + std::string(edition) + "\" " + why);
    return -1;
}

std::string fileOf(pugi::xml_node element, const char* child) {
    return std::string(readText(childByName(element, child).attribute("file")));
}

bool switchOf(pugi::xml_node element, const char* child) {
    return readBool(childByName(element, child).attribute("param"), false);
}

}  // namespace

// Only the first character decides. "Other" gives kPlatformO, not kPlatformOther, and an empty
// text gives kPlatformOther.
int platformFromText(std::string_view text) {
    if (text.empty()) {
        return kPlatformOther;
    }
    switch (text.front()) {
        case 'A':
        case 'a':
            return kPlatformA;
        case 'I':
        case 'i':
            return kPlatformI;
        case 'O':
        case 'o':
            return kPlatformO;
        default:
            return kPlatformOther;
    }
}

int gEditionSettings::read(pugi::xml_node root, std::string_view edition) {
    const pugi::xml_node element = findEdition(root, edition);
    if (!element) {
        return failEdition(edition, "is not listed");
    }
    // The search matched on "type" alone, so an element of another name carrying this type is
    // refused here rather than read.
    if (std::string_view(element.name()) != "edition") {
        return failEdition(edition, "is listed as \"" + std::string(element.name()) + "\", not as \"edition\"");
    }
    // Every check comes before fill, so a failing edition changes no field of the record.
    for (const char* child : kRequiredChildren) {
        if (!childByName(element, child)) {
            return failEdition(edition, "has no \"" + std::string(child) + "\"");
        }
    }
    fill(element);
    return 1;
}

void gEditionSettings::fill(pugi::xml_node element) {
    // The platform comes from the "type" attribute of the "platform" child, unlike the files
    // ("file") and the switches ("param").
    platform = platformFromText(readText(childByName(element, "platform").attribute("type")));
    scenesFile = fileOf(element, "scenes");
    storeFile = fileOf(element, "store");
    tutorialFile = fileOf(element, "tutorial");
    trophiesFile = fileOf(element, "trophies");
    inappFile = fileOf(element, "inapp");
    adFile = fileOf(element, "ad");
    playerFile = fileOf(element, "player");
    leaderboardFile = fileOf(element, "leaderboard");
    packsDescriptionFile = fileOf(element, "packs_description");
    // Each switch is the boolean "param" of its child and defaults to false.
    heart = switchOf(element, "heart");
    packLogicStars = switchOf(element, "pack_logic_stars");
    storeButton = switchOf(element, "store_button");
    free = switchOf(element, "free");
    defaultPlayer = switchOf(element, "default_player");
    unlockPackImmediately = switchOf(element, "unlock_pack_immediately");
}

}  // namespace game
