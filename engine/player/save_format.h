// The layout switches of "players.save": which save version wrote the file
// (whether the statistics carry maxScore) and whether the edition's pack
// records carry the lock fields of in-app purchases.
#pragma once

#include <cstdint>

namespace TAV {

// Saves made before the per-user "game.xml" recorded a version lack maxScore.
inline constexpr int kSaveVersionWithoutMaxScore = 65536;
// What every save of this program writes.
inline constexpr int kSaveVersionCurrent = 65792;
// The byte after the last profile record.
inline constexpr uint8_t kSaveEndMark = 0x0A;

struct SaveFormat {
    int version = kSaveVersionCurrent;
    bool inAppEdition = false;

    bool hasMaxScore() const { return version != kSaveVersionWithoutMaxScore; }
    // The layout a misread file may really have been written with.
    SaveFormat otherVersion() const {
        return {hasMaxScore() ? kSaveVersionWithoutMaxScore : kSaveVersionCurrent, inAppEdition};
    }
};

}  // namespace TAV
