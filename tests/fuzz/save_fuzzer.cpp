// libFuzzer target: the save-file reader over arbitrary bytes, in both save
// versions and both editions. Whatever it keeps must encode and decode again
// to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/player/save_codec.h"
#include "game/puzzle/gg_player.h"

namespace {

void checkLayout(std::span<const uint8_t> bytes, const TAV::SaveFormat& format) {
    TAV::SaveContents contents;
    const TAV::DecodeReport report = TAV::decodeSave(bytes, format, &game::GG_PLAYER::create, contents);
    const auto encoded = TAV::encodeSave(contents.currentName, contents.profiles, report.layout);
    TAV::SaveContents again;
    const TAV::DecodeReport second = TAV::decodeSave(encoded, report.layout, &game::GG_PLAYER::create, again);
    if (second.result != TAV::kDecodeWhole || again.profiles.size() != contents.profiles.size() ||
        TAV::encodeSave(again.currentName, again.profiles, report.layout) != encoded) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    for (const int version : {TAV::kSaveVersionCurrent, TAV::kSaveVersionWithoutMaxScore}) {
        for (const bool inApp : {false, true}) {
            checkLayout(bytes, {version, inApp});
        }
    }
    return 0;
}
