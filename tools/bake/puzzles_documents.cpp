// Writing the level, pack description and template profile documents.
#include "tools/bake/puzzles_documents.h"

#include <pugixml.hpp>

#include <cstdio>
#include <sstream>

#include "game/puzzle/levels/level_document.h"
#include "game/puzzle/levels/level_layout.h"

namespace bake {

namespace {

// What a new profile starts with: hearts, allowed errors per level, hints.
constexpr int kStartHearts = 5;
constexpr int kStartErrors = 3;
constexpr int kStartHints = 3;
constexpr int kHeartRefillSeconds = 1200;
// Volumes run from 0 to 100, as the options sliders show them.
constexpr const char* kSoundVolume = "80";
constexpr const char* kMusicVolume = "60";
// Where the scene background lives.
constexpr const char* kGuiRepository = "data/share/image/gui";
// Drawn with the gameplay pictures (tools/bake/picture_gameplay_controls.cpp).
constexpr const char* kSceneBackground = "gp_background.png";

std::string pair(double first, double second) {
    std::ostringstream text;
    text << first << ' ' << second;
    return text.str();
}

std::string documentText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

// The picture behind the board while a level of the pack is played: the
// whole screen, with the gameplay controls' strip on the right.
void addSceneBackground(pugi::xml_node pack) {
    pugi::xml_node sprite = pack.append_child("background");
    sprite.append_child("FILE").text().set((std::string(kGuiRepository) + " " + kSceneBackground).c_str());
    sprite.append_child("POS").text().set(pair(puzzles::kScreenWidth / 2, puzzles::kScreenHeight / 2).c_str());
    sprite.append_child("SIZE").text().set(pair(puzzles::kScreenWidth, puzzles::kScreenHeight).c_str());
}

// The game numbers packs and the levels of a pack from 0: the trophy for
// finishing a pack is named by its id + 1, and the tutorial names its levels
// by id. Folder and picture names keep the pack's folder number.
int gamePackId(const PackPlan& pack) {
    return pack.id - 1;
}

void addPackProgress(pugi::xml_node packs, const PackPlan& pack, bool opensFirstLevel) {
    pugi::xml_node entry = packs.append_child("pack");
    entry.append_attribute("id").set_value(gamePackId(pack));
    for (size_t index = 0; index < pack.levels.size(); ++index) {
        pugi::xml_node level = entry.append_child("level");
        level.append_attribute("id").set_value(static_cast<int>(index));
        level.append_attribute("stars").set_value(0);
        level.append_attribute("lock").set_value(!(opensFirstLevel && index == 0));
        level.append_attribute("best_time").set_value(0);
        level.append_attribute("file").set_value(levelFileName(index).c_str());
    }
}

void addStartingCounts(pugi::xml_node player) {
    pugi::xml_node items = player.append_child("playeritems");
    for (const auto& [name, count] :
         {std::pair{"health", kStartHearts}, std::pair{"errors", kStartErrors}, std::pair{"start_hint", kStartHints}}) {
        pugi::xml_node item = items.append_child("item");
        item.append_attribute("name").set_value(name);
        item.append_attribute("count").set_value(count);
    }
}

}  // namespace

std::string levelFileName(size_t index) {
    char name[16];
    std::snprintf(name, sizeof name, "%02zu.xml", index + 1);
    return name;
}

std::string levelFolder(int packId) {
    return kLevelFolder + std::to_string(packId);
}

bool levelDocument(const PlannedLevel& level, std::string& text, std::string& error) {
    const puzzles::PuzzleSource& source = level.source;
    pugi::xml_document document;
    if (!puzzles::buildLevelDocument(source.title, source.width, source.height, source.solution, document, error)) {
        error = "Puzzles: \"" + level.sourceName + "\": " + error;
        return false;
    }
    text = documentText(document);
    return true;
}

std::string packsDescriptionDocument(const std::vector<PackPlan>& packs) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("packs");
    for (const PackPlan& pack : packs) {
        pugi::xml_node entry = root.append_child("pack");
        entry.append_attribute("id").set_value(gamePackId(pack));
        entry.append_attribute("key").set_value(pack.settings.key.c_str());
        entry.append_attribute("stars2pass").set_value(pack.settings.starsToPass);
        entry.append_attribute("price").set_value(pack.settings.price);
        entry.append_attribute("path").set_value(levelFolder(pack.id).c_str());
        addSceneBackground(entry);
    }
    return documentText(document);
}

std::string templatePlayerDocument(const std::vector<PackPlan>& packs) {
    pugi::xml_document document;
    pugi::xml_node player = document.append_child("player");
    player.append_attribute("name").set_value("");
    player.append_attribute("sound_volume").set_value(kSoundVolume);
    player.append_attribute("music_volume").set_value(kMusicVolume);
    player.append_attribute("passed_tutorial").set_value(false);
    player.append_attribute("game_cursor").set_value(true);
    addStartingCounts(player);
    pugi::xml_node progress = player.append_child("packs");
    for (size_t index = 0; index < packs.size(); ++index)
        addPackProgress(progress, packs[index], index == 0);
    player.append_child("statisctic");
    pugi::xml_node hearts = player.append_child("health");
    hearts.append_attribute("increment").set_value(false);
    hearts.append_attribute("count").set_value(kStartHearts);
    hearts.append_attribute("countdown").set_value(0);
    hearts.append_attribute("time_refill_heart").set_value(kHeartRefillSeconds);
    return documentText(document);
}

}  // namespace bake
