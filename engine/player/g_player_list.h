// gPlayerList: the game-wide list of profiles and the current one, loaded
// from and saved to "players.save" in the user folder. The list owns its
// profiles; it makes them through a factory so that the game's own profile
// class is what gets read.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/player/g_player.h"
#include "engine/player/save_codec.h"
#include "engine/player/save_file.h"
#include "engine/player/save_format.h"

namespace TAV {

inline constexpr const char* kSaveFileName = "players.save";
// Where a damaged save is copied before anything else touches it.
inline constexpr const char* kDamagedSaveFileName = "players.save.damaged";

// Results of load.
inline constexpr int kLoadRead = 1;
inline constexpr int kLoadNoFile = 0;
inline constexpr int kLoadCannotOpen = -108;
inline constexpr int kLoadDamaged = -109;

class gPlayerList {
public:
    explicit gPlayerList(PlayerFactory makePlayer);

    // False (and the profile is dropped) when the name is already taken.
    bool add(std::unique_ptr<gPlayer> profile);
    gPlayer* find(std::u16string_view name) const;
    bool makeCurrent(const gPlayer* profile);
    bool remove(std::u16string_view name);
    std::vector<std::u16string> names() const;

    gPlayer* current() const { return current_; }
    const std::vector<std::unique_ptr<gPlayer>>& profiles() const { return profiles_; }

    // The save version and edition the file is read with (from the per-user
    // settings and the edition); saving always writes the current version.
    void setReadFormat(const SaveFormat& format) { readFormat_ = format; }
    const SaveFormat& readFormat() const { return readFormat_; }

    // `folder` is the user folder with its trailing "/". A damaged file keeps
    // the whole profiles read before the damage and is copied aside first;
    // when it can be neither read nor copied aside, later saves refuse to
    // replace it.
    int load(const std::string& folder);
    // kFileOk, or the failure of replaceFileSafely (kFileWriteFailed when the
    // file must be kept); `error` says why. Not reported here: the game tells
    // the player once that progress cannot be saved, not at every save.
    int save(const std::string& folder, std::string& error) const;

private:
    void install(SaveContents& contents);
    int setDamagedFileAside(const std::string& folder, std::span<const uint8_t> bytes);

    PlayerFactory makePlayer_;
    SaveFormat readFormat_{kSaveVersionWithoutMaxScore, false};
    gPlayer* current_ = nullptr;
    std::vector<std::unique_ptr<gPlayer>> profiles_;
    bool damagedFileSetAside_ = false;
    // Set when the file on disk holds profiles this list could not take in
    // and could not keep elsewhere; saving over it would lose them.
    bool fileMustBeKept_ = false;
};

}  // namespace TAV
