// The model of what a soak run played (written by soak_plan.sh) and its
// comparison with the profiles of the save the run left behind, in the XML
// form picture-cross-save prints.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
}

namespace replay::soak {

struct ProfileModel {
    std::string name;
    // (pack, level) -> the fewest stars its best win may have earned.
    std::map<std::pair<int, int>, int> leastStars;
    int losses = 0;
    int coinsSpent = 0;
};

struct SoakModel {
    std::vector<ProfileModel> profiles;
    int plays = 0;
};

// Lines: "profile NAME", "won PACK LEVEL STARS", "lost", "bought COINS",
// "plays N". False with `error` naming the line otherwise.
bool readModel(std::string_view text, SoakModel& model, std::string& error);

// What the save gets wrong against the model, one sentence each; empty when
// it agrees.
std::vector<std::string> checkSave(const SoakModel& model, const pugi::xml_document& save);

// One line a profile: levels won, stars, coins and hearts as saved.
std::vector<std::string> describeSave(const SoakModel& model, const pugi::xml_document& save);

}  // namespace replay::soak
