// Test helpers: comparing game profiles with each other and with golden
// profiles, decoding bytes, and a temporary user folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/player/save_codec.h"
#include "game/puzzle/records/gg_player.h"
#include "tests/engine/player/golden_save.h"
#include "tests/support/temporary_folder.h"

namespace TAV::testing {

void expectSameProfile(const game::GG_PLAYER& actual, const game::GG_PLAYER& expected);
void expectMatchesGolden(const TAV::gPlayer& actual, const GoldenProfile& expected, GoldenLayout layout);

const game::GG_PLAYER& gameProfile(const std::unique_ptr<TAV::gPlayer>& profile);

struct Decoded {
    TAV::SaveContents contents;
    TAV::DecodeReport report;
};
Decoded decode(const std::vector<uint8_t>& bytes, const TAV::SaveFormat& format);

// A game profile built from a golden one through the XML-free fields.
std::unique_ptr<game::GG_PLAYER> profileFrom(const GoldenProfile& golden);

std::vector<uint8_t> readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

class TempFolder : public TAV::testing::TemporaryFolder {
public:
    TempFolder() : TemporaryFolder("player_test_") { EXPECT_FALSE(path().empty()); }
    // The folder as the player list takes it: with a trailing "/".
    std::string userFolder() const { return path().string() + "/"; }
};

}  // namespace TAV::testing
