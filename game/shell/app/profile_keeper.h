// ProfileKeeper: the profiles as the game holds them: the template every new
// profile copies, the current profile, making and removing profiles by name,
// and saving them with the per-user settings.
#pragma once

#include <string>

#include "game/puzzle/records/gg_player.h"
#include "game/shell/app/save_failure_report.h"

namespace TAV {
struct SaveFormat;
}

namespace game {

class GameConfiguration;

class ProfileKeeper {
public:
    explicit ProfileKeeper(GameConfiguration& configuration) : configuration_(configuration) {}
    ProfileKeeper(const ProfileKeeper&) = delete;
    ProfileKeeper& operator=(const ProfileKeeper&) = delete;

    GG_PLAYER* current() const { return current_; }
    const GG_PLAYER& templateProfile() const { return template_; }
    // The level's entry in the template profile, which lists every pack's
    // level files whatever the player has unlocked; null when there is none.
    const LevelProgress* templateLevel(int packId, int levelId);
    // Only the pointer changes; the game's selectPlayer applies the profile.
    void makeCurrent(GG_PLAYER* player) { current_ = player; }

    // Reads the template profile from the edition's player file; -1
    // (reported) when it cannot be read, has no "player" root or no pack.
    int readTemplate(const std::string& fileName, const TAV::SaveFormat& format);
    // A copy of the template profile with this name, added to the player
    // list; null when the name is taken or empty.
    GG_PLAYER* create(const std::u16string& name);
    // Removes the named profile (no longer current if it was); false when
    // there is none.
    bool remove(const std::u16string& name);
    // True when a profile of that name exists (the name entry's validator).
    bool exists(const std::u16string& name) const;

    // "players.save", then the per-user "game.xml"; 1 or the first failure.
    // A failure is reported once, not at every save that fails the same way.
    int saveAll();

    // The save failures are told to the player by the frame and at a level's start.
    SaveFailureReport& saveFailures() { return saveFailures_; }

    // "earned/possible" stars of the current profile's pack; empty without one.
    std::u16string packStarsText(int packId) const;

private:
    GameConfiguration& configuration_;
    GG_PLAYER template_;
    GG_PLAYER* current_ = nullptr;
    SaveFailureReport saveFailures_;
};

}  // namespace game
