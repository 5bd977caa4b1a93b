// gEditionSettings: the record of the running edition from "editions.xml":
// which data file each subsystem reads and which features are on.
#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace game {

inline constexpr int kPlatformOther = 0;
inline constexpr int kPlatformO = 1;
inline constexpr int kPlatformI = 2;
inline constexpr int kPlatformA = 3;

class gEditionSettings {
public:
    // Takes the first child of `root` whose "type" is `edition`. -1, leaving
    // the record as it was, when there is none, when it is not an "edition"
    // element or when a required child is missing.
    int read(pugi::xml_node root, std::string_view edition);

    int platform = kPlatformOther;
    std::string scenesFile;
    std::string storeFile;
    std::string tutorialFile;
    std::string trophiesFile;
    // Empty: this edition sells nothing through a platform store.
    std::string inappFile;
    std::string adFile;
    std::string playerFile;
    std::string leaderboardFile;
    std::string packsDescriptionFile;
    bool heart = false;
    bool packLogicStars = false;
    bool storeButton = false;
    bool free = false;
    bool defaultPlayer = false;
    bool unlockPackImmediately = false;

private:
    void fill(pugi::xml_node element);
};

// First letter "A"/"a", "I"/"i", "O"/"o"; anything else is kPlatformOther.
int platformFromText(std::string_view text);

}  // namespace game
