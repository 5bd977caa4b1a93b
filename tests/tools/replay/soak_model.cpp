// Reading a soak run's model and checking a save against it.
#include "tests/tools/replay/soak_model.h"

#include <pugixml.hpp>

#include <sstream>

namespace replay::soak {

namespace {

// Parses one model line into `model` and returns false when it fits no form. "profile" and "plays"
// stand alone, but every other command changes the last profile opened, so a "won", "lost" or
// "bought" line before any "profile" line is refused.
bool readLine(const std::string& line, SoakModel& model) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "profile") {
        ProfileModel profile;
        words >> profile.name;
        model.profiles.push_back(profile);
        return !profile.name.empty();
    }
    if (command == "plays") {
        // A later "plays" line overwrites an earlier one. The conversion is false when no integer
        // follows.
        return static_cast<bool>(words >> model.plays);
    }
    if (model.profiles.empty()) {
        return false;
    }
    ProfileModel& profile = model.profiles.back();
    if (command == "won") {
        int pack = 0;
        int level = 0;
        int stars = 0;
        if (!(words >> pack >> level >> stars)) {
            return false;
        }
        // operator[] creates the entry at 0 on the first win of a level, so repeated wins keep the
        // highest star count: "won 0 1 2" then "won 0 1 1" leaves 2.
        int& least = profile.leastStars[{pack, level}];
        least = std::max(least, stars);
        return true;
    }
    if (command == "lost") {
        profile.losses += 1;
        return true;
    }
    // "bought" needs a number after it. Any other word, or "bought" with no number, falls through
    // to false, and purchases add up across lines.
    int coins = 0;
    if (command == "bought" && words >> coins) {
        profile.coinsSpent += coins;
        return true;
    }
    return false;
}

// Finds the profile by its name attribute under the root "players" element. When there is none,
// pugixml returns a null node, which callers either test or read as zeros.
pugi::xml_node findPlayer(const pugi::xml_document& save, const std::string& name) {
    return save.child("players").find_child_by_attribute("player", "name", name.c_str());
}

// A pack or level missing from the save gives null nodes down the chain, so the result is 0 stars
// rather than an error.
int savedStars(pugi::xml_node player, int pack, int level) {
    const pugi::xml_node packNode =
        player.child("packs").find_child_by_attribute("pack", "id", std::to_string(pack).c_str());
    return packNode.find_child_by_attribute("level", "id", std::to_string(level).c_str()).attribute("stars").as_int();
}

// The figures of one saved player that the checks need, as filled by figuresOf. The "most" fields
// are the ceilings the save itself records.
struct SavedFigures {
    int levelsWon = 0;
    int stars = 0;
    unsigned coins = 0;
    unsigned mostCoins = 0;
    int hearts = 0;
    int mostHearts = 0;
};

SavedFigures figuresOf(pugi::xml_node player) {
    SavedFigures figures;
    for (const pugi::xml_node pack : player.child("packs").children("pack")) {
        for (const pugi::xml_node level : pack.children("level")) {
            const int stars = level.attribute("stars").as_int();
            // Only levels with at least one star count as won. A level entry saved with 0 stars
            // adds nothing here.
            figures.levelsWon += stars > 0 ? 1 : 0;
            figures.stars += stars;
        }
    }
    // Element and attribute names are matched exactly as the save writes them.
    const pugi::xml_node statistics = player.child("statisctic");
    figures.coins = statistics.attribute("score").as_uint();
    figures.mostCoins = statistics.attribute("max_score").as_uint();
    figures.hearts = player.child("health").attribute("count").as_int();
    figures.mostHearts =
        player.child("playeritems").find_child_by_attribute("item", "name", "health").attribute("count").as_int();
    return figures;
}

// Appends one sentence per disagreement in a fixed order: per-level stars first, then the
// won-level count, hearts and coins. So the first problem reported for a lowered level is its star
// shortfall.
void checkProfile(const ProfileModel& profile, pugi::xml_node player, std::vector<std::string>& problems) {
    const std::string who = profile.name + ": ";
    for (const auto& [place, least] : profile.leastStars) {
        const int stars = savedStars(player, place.first, place.second);
        // A save may hold more stars than the model's best win, never fewer; e.g. 1 saved star
        // against a model value of 2 is reported.
        if (stars < least) {
            problems.push_back(who + "pack " + std::to_string(place.first) + " level " + std::to_string(place.second) +
                               " has " + std::to_string(stars) + " stars, fewer than the " + std::to_string(least) +
                               " its mistakes allow");
        }
    }
    const SavedFigures saved = figuresOf(player);
    // Each distinct (pack, level) won in the model counts once, however often it was won.
    const int won = static_cast<int>(profile.leastStars.size());
    if (saved.levelsWon != won) {
        problems.push_back(who + std::to_string(saved.levelsWon) + " levels are saved as won, but " +
                           std::to_string(won) + " were");
    }
    // A heart comes back with time, so the losses bound the hearts from below only.
    if (saved.hearts > saved.mostHearts || saved.hearts < saved.mostHearts - profile.losses) {
        problems.push_back(who + std::to_string(saved.hearts) + " hearts after " + std::to_string(profile.losses) +
                           " losses, with room for " + std::to_string(saved.mostHearts));
    }
    // Every win pays at least a coin; only a purchase lowers the balance.
    if (saved.coins < static_cast<unsigned>(won) && profile.coinsSpent == 0) {
        problems.push_back(who + std::to_string(saved.coins) + " coins after " + std::to_string(won) + " wins");
    }
    // e.g. 40 coins with a recorded maximum of 40 passes, while 30 of 40 is reported when nothing
    // was bought.
    if (profile.coinsSpent == 0 && saved.coins != saved.mostCoins) {
        problems.push_back(who + "bought nothing, yet has " + std::to_string(saved.coins) + " coins of the " +
                           std::to_string(saved.mostCoins) + " it once had");
    }
    // With purchases, the recorded maximum must at least cover what was spent: spending 200 with a
    // maximum of 290 passes.
    if (profile.coinsSpent > 0 && saved.mostCoins < static_cast<unsigned>(profile.coinsSpent)) {
        problems.push_back(who + "spent " + std::to_string(profile.coinsSpent) + " coins but never had more than " +
                           std::to_string(saved.mostCoins));
    }
}

}  // namespace

// Appends to `model` rather than clearing it, so after a failure it holds whatever the lines
// before the bad one added.
bool readModel(std::string_view text, SoakModel& model, std::string& error) {
    std::istringstream lines{std::string(text)};
    std::string line;
    // `number` counts every line, blank and '#' lines included, so the error names the line as it
    // stands in the text.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (!readLine(line, model)) {
            error = "line " + std::to_string(number) + ": \"" + line + "\" is not a model line";
            return false;
        }
    }
    return true;
}

// Checks profiles in model order. A profile missing from the save gets one problem and no further
// checks.
std::vector<std::string> checkSave(const SoakModel& model, const pugi::xml_document& save) {
    std::vector<std::string> problems;
    for (const ProfileModel& profile : model.profiles) {
        const pugi::xml_node player = findPlayer(save, profile.name);
        if (!player) {
            problems.push_back(profile.name + ": no such profile in the save");
            continue;
        }
        checkProfile(profile, player, problems);
    }
    return problems;
}

// Unlike checkSave, this does not skip a profile absent from the save: its null node reads as all
// zeros.
std::vector<std::string> describeSave(const SoakModel& model, const pugi::xml_document& save) {
    std::vector<std::string> lines;
    for (const ProfileModel& profile : model.profiles) {
        const SavedFigures saved = figuresOf(findPlayer(save, profile.name));
        lines.push_back(profile.name + ": " + std::to_string(saved.levelsWon) + " levels won (" +
                        std::to_string(profile.leastStars.size()) + " played to a win), " +
                        std::to_string(saved.stars) + " stars, " + std::to_string(saved.coins) + " coins, " +
                        std::to_string(saved.hearts) + " hearts after " + std::to_string(profile.losses) + " losses");
    }
    return lines;
}

}  // namespace replay::soak
