// libFuzzer target: "players.save" over arbitrary bytes. The game's own load
// (the player list reading the file from the user folder, keeping whole
// profiles, setting a damaged file aside) in both editions; and in both save
// versions, the codec's promise that whatever it keeps encodes and decodes
// again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>

#include "engine/player/g_player_list.h"
#include "engine/player/save_codec.h"
#include "game/puzzle/records/gg_player.h"
#include "tests/fuzz/fuzz_resources.h"

namespace {

void checkRoundTrip(std::span<const uint8_t> bytes, const TAV::SaveFormat& format) {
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

void loadFromUserFolder(std::span<const uint8_t> bytes) {
    const fuzz::InputResources scratch;
    const std::string folder = fuzz::userDataFolder().string() + "/";
    std::ofstream(folder + TAV::kSaveFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    for (const bool inApp : {false, true}) {
        TAV::gPlayerList players(&game::GG_PLAYER::create);
        players.setReadFormat({TAV::kSaveVersionCurrent, inApp});
        players.load(folder);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    for (const int version : {TAV::kSaveVersionCurrent, TAV::kSaveVersionWithoutMaxScore}) {
        for (const bool inApp : {false, true}) {
            checkRoundTrip(bytes, {version, inApp});
        }
    }
    loadFromUserFolder(bytes);
    return 0;
}
