// The profiles: the template read, profiles made and removed by name, the
// save of every profile and of the per-user settings, and a pack's stars.
#include "game/shell/app/profile_keeper.h"

#include <memory>
#include <string_view>

#include "engine/player/g_player_list.h"
#include "engine/resources/repository_document.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/utf.h"
#include "game/shell/config/game_configuration.h"
#include "game/shell/app/game_objects.h"

namespace game {

namespace {

// Each level can earn up to this many stars; packStarsText multiplies it by the pack's level
// count.
constexpr int kStarsPerLevel = 3;
constexpr std::string_view kTemplateProfileRoot = "player";

// std::to_string gives UTF-8 digits, and profile text is UTF-16, so the digits are converted.
std::u16string wideNumber(int value) {
    return TAV::utf8ToUtf16(std::to_string(value));
}

// Reports with the shell's prefix and returns -1, so that callers can write return fail(...).
int fail(const std::string& what) {
    TAV::reportError("Shell: " + what);
    return -1;
}

}  // namespace

int ProfileKeeper::readTemplate(const std::string& fileName, const TAV::SaveFormat& format) {
    const TAV::RepositoryDocument document(fileName);
    if (!document.loaded()) {
        return fail("the template profile \"" + fileName + "\" cannot be read");
    }
    // Without its packs a new profile could open no level at all.
    if (std::string_view(document.root().name()) != kTemplateProfileRoot) {
        return fail("the template profile \"" + fileName + "\" has no \"player\" root");
    }
    template_.readXml(document.root(), format);
    if (template_.packs.empty()) {
        return fail("the template profile \"" + fileName + "\" lists no pack");
    }
    return 1;
}

const LevelProgress* ProfileKeeper::templateLevel(int packId, int levelId) {
    // The id is cast to the unsigned type that findPack takes. The pack's levels are then searched
    // in order, and the first match wins.
    const PackProgress* pack = template_.findPack(static_cast<uint32_t>(packId));
    if (pack == nullptr) {
        return nullptr;
    }
    for (const LevelProgress& level : pack->levels) {
        if (level.id == levelId) {
            return &level;
        }
    }
    return nullptr;
}

bool ProfileKeeper::exists(const std::u16string& name) const {
    return gameObjects != nullptr && gameObjects->players->find(name) != nullptr;
}

GG_PLAYER* ProfileKeeper::create(const std::u16string& name) {
    if (name.empty() || gameObjects == nullptr) {
        return nullptr;
    }
    auto profile = std::make_unique<GG_PLAYER>(template_);
    profile->name = name;
    // The raw pointer is taken before the move, because profile is empty afterwards. It is
    // returned only when the list accepts the profile.
    GG_PLAYER* created = profile.get();
    return gameObjects->players->add(std::move(profile)) ? created : nullptr;
}

bool ProfileKeeper::remove(const std::u16string& name) {
    if (gameObjects == nullptr) {
        return false;
    }
    // The name is compared before removal, while the current profile is still listed; current_ is
    // cleared only if the removal succeeded.
    const bool wasCurrent = current_ != nullptr && current_->nameWide() == name;
    if (!gameObjects->players->remove(name)) {
        return false;
    }
    if (wasCurrent) {
        current_ = nullptr;
    }
    return true;
}

int ProfileKeeper::saveAll() {
    if (gameObjects == nullptr) {
        return -1;
    }
    const std::string folder = configuration_.userFolder();
    if (folder.empty()) {
        saveFailures_.failed(folder, "the desktop names no folder for application data");
        return -1;
    }
    std::string playersError;
    // Both saves are attempted even when the first fails, so the settings are written despite a
    // bad players file. The players' failure then takes both the report and the return value.
    const int players = gameObjects->players->save(folder, playersError);
    std::string settingsError;
    const int settings = configuration_.saveUserSettings(settingsError);
    if (players != TAV::kFileOk) {
        saveFailures_.failed(folder, playersError);
        return players;
    }
    if (settings != 1) {
        saveFailures_.failed(folder, settingsError);
        return settings;
    }
    // saved() is reached only when both the players and the settings saved.
    saveFailures_.saved();
    return 1;
}

std::u16string ProfileKeeper::packStarsText(int packId) const {
    PackProgress* progress = current_ != nullptr ? current_->findPack(static_cast<uint32_t>(packId)) : nullptr;
    if (progress == nullptr) {
        return {};
    }
    // Example: a pack of 12 levels with 20 stars earned gives u"20/36". The earned count comes
    // from recomputeStarTotal on each call.
    const int possible = kStarsPerLevel * static_cast<int>(progress->levels.size());
    return wideNumber(progress->recomputeStarTotal()) + u"/" + wideNumber(possible);
}

}  // namespace game
