// The "players.save" codec: pure functions from bytes to profiles and back,
// apart from any file I/O. Decoding checks every length against the bytes
// that remain and keeps only whole profiles; when the file does not end on its
// end mark with the layout of the save version it is read again with the
// other layout, and the layout that fits is kept.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/player/g_player.h"
#include "engine/player/save_format.h"

namespace TAV {

// Makes the empty profile each record is read into (the game's own class).
using PlayerFactory = std::function<std::unique_ptr<gPlayer>()>;

// Results of decodeSave.
inline constexpr int kDecodeWhole = 1;
inline constexpr int kDecodeDamaged = -109;

struct SaveContents {
    // Present when the file records a current profile (possibly an empty name).
    std::optional<std::u16string> currentName;
    std::vector<std::unique_ptr<gPlayer>> profiles;
};

struct DecodeReport {
    int result = kDecodeWhole;
    // The layout that was kept, and whether it is not the one asked for.
    SaveFormat layout;
    bool usedOtherLayout = false;
    // Why the file is damaged; empty when it is whole.
    std::string damage;
};

DecodeReport decodeSave(std::span<const uint8_t> bytes, const SaveFormat& format, const PlayerFactory& makePlayer,
                        SaveContents& contents);

std::vector<uint8_t> encodeSave(const std::optional<std::u16string>& currentName,
                                const std::vector<std::unique_ptr<gPlayer>>& profiles, const SaveFormat& format);

}  // namespace TAV
