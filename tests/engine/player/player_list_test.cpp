// The player list: membership rules, and loading and saving "players.save"
// in a user folder, including damaged files that must not be lost.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/player/g_player_list.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/player/golden_save.h"
#include "tests/engine/player/profile_checks.h"

namespace TAV::testing {
namespace {

namespace fs = std::filesystem;
using TAV::gPlayerList;

// A profile with only its name set, for the membership tests.
std::unique_ptr<game::GG_PLAYER> named(const std::u16string& name) {
    auto profile = std::make_unique<game::GG_PLAYER>();
    profile->name = name;
    return profile;
}

gPlayerList makeList() {
    return gPlayerList(&game::GG_PLAYER::create);
}

// Names are compared case by case: "ann" is accepted next to "Ann", an exact repeat is refused,
// and find needs the exact case. The first profile added becomes current.
TEST(PlayerList, FirstProfileBecomesCurrentAndNamesAreUnique) {
    gPlayerList list = makeList();
    EXPECT_TRUE(list.add(named(u"Ann")));
    EXPECT_TRUE(list.add(named(u"ann")));
    EXPECT_FALSE(list.add(named(u"Ann")));
    EXPECT_EQ(list.current()->name, u"Ann");
    EXPECT_EQ(list.names(), (std::vector<std::u16string>{u"Ann", u"ann"}));
    EXPECT_EQ(list.find(u"ANN"), nullptr);
}

// makeCurrent matches by name: a fresh object named "Bo" succeeds, while "Cy", who is not in the
// list, and null both fail. Removing the current profile leaves none current instead of picking
// another.
TEST(PlayerList, MakeCurrentAndRemove) {
    gPlayerList list = makeList();
    list.add(named(u"Ann"));
    list.add(named(u"Bo"));
    const auto stranger = named(u"Cy");
    EXPECT_FALSE(list.makeCurrent(stranger.get()));
    EXPECT_FALSE(list.makeCurrent(nullptr));
    EXPECT_EQ(list.current()->name, u"Ann");
    EXPECT_TRUE(list.makeCurrent(named(u"Bo").get()));
    EXPECT_EQ(list.current()->name, u"Bo");
    EXPECT_FALSE(list.remove(u"Cy"));
    EXPECT_TRUE(list.remove(u"Bo"));
    EXPECT_EQ(list.current(), nullptr);
    EXPECT_EQ(list.names(), std::vector<std::u16string>{u"Ann"});
}

// Each test gets a temporary user folder; saveError receives the message of a failed save.
class PlayerListFiles : public ::testing::Test {
protected:
    fs::path savePath() const { return folder.path() / "players.save"; }
    fs::path damagedPath() const { return folder.path() / "players.save.damaged"; }
    TempFolder folder;
    std::string saveError;
};

// A missing file means kLoadNoFile and an empty list, not an error.
TEST_F(PlayerListFiles, NoFileIsNoProfilesAndNoError) {
    gPlayerList list = makeList();
    EXPECT_EQ(list.load(folder.userFolder()), TAV::kLoadNoFile);
    EXPECT_TRUE(list.profiles().empty());
}

// Saving into folders that do not exist yet has to create them. The read format is pinned to the
// current version without in-app fields, and "Zoë" checks that non-ASCII names survive the round
// trip.
TEST_F(PlayerListFiles, SaveCreatesTheFolderAndLoadsBack) {
    const std::string nested = folder.userFolder() + "Company/Product/";
    gPlayerList list = makeList();
    list.add(profileFrom(sampleProfile("Ann")));
    list.add(profileFrom(sampleProfile("Zoë")));
    list.makeCurrent(list.find(u"Zoë"));
    ASSERT_EQ(list.save(nested, saveError), TAV::kFileOk);

    gPlayerList loaded = makeList();
    loaded.setReadFormat({TAV::kSaveVersionCurrent, false});
    ASSERT_EQ(loaded.load(nested), TAV::kLoadRead);
    ASSERT_EQ(loaded.profiles().size(), 2u);
    EXPECT_EQ(loaded.current()->name, u"Zoë");
    expectMatchesGolden(*loaded.profiles()[1], sampleProfile("Zoë"), {true, false});
}

// With no profile current, the first byte of the file, the presence flag for the current name, is
// 0.
TEST_F(PlayerListFiles, RemovingTheCurrentProfileSavesNoCurrent) {
    gPlayerList list = makeList();
    list.add(named(u"Ann"));
    list.add(named(u"Bo"));
    list.remove(u"Ann");
    ASSERT_EQ(list.save(folder.userFolder(), saveError), TAV::kFileOk);
    EXPECT_EQ(readBytes(savePath()).front(), 0);
}

// The repeated "Ann" is dropped on load, and a current name that matches no profile falls back to
// the first profile.
TEST_F(PlayerListFiles, DuplicatesAreDroppedAndAnUnknownCurrentKeepsTheFirst) {
    writeBytes(savePath(),
               goldenSave("Nobody", {sampleProfile("Ann"), sampleProfile("Bo"), sampleProfile("Ann")}, {false, false}));
    gPlayerList list = makeList();
    EXPECT_EQ(list.load(folder.userFolder()), TAV::kLoadRead);
    EXPECT_EQ(list.names(), (std::vector<std::u16string>{u"Ann", u"Bo"}));
    EXPECT_EQ(list.current()->name, u"Ann");
}

// A file in the layout without maxScore is saved back in the layout with it; the upgrade sets
// maxScore from score, 1234 for the sample.
TEST_F(PlayerListFiles, SavesTheCurrentVersionAfterReadingAnOldFile) {
    writeBytes(savePath(), goldenSave("Ann", {sampleProfile("Ann")}, {false, false}));
    gPlayerList list = makeList();
    ASSERT_EQ(list.load(folder.userFolder()), TAV::kLoadRead);
    ASSERT_EQ(list.save(folder.userFolder(), saveError), TAV::kFileOk);
    GoldenProfile expected = sampleProfile("Ann");
    expected.maxScore = expected.score;
    EXPECT_EQ(readBytes(savePath()), goldenSave("Ann", {expected}, {true, false}));
}

// With no read format set, the loader has to fall back to the layout that has maxScore, mention
// "65792" in lastError, and still read maxScore 2000.
TEST_F(PlayerListFiles, LayoutFallbackIsReported) {
    writeBytes(savePath(), goldenSave("Ann", {sampleProfile("Ann")}, {true, false}));
    TAV::lastError.clear();
    gPlayerList list = makeList();
    ASSERT_EQ(list.load(folder.userFolder()), TAV::kLoadRead);
    EXPECT_NE(TAV::lastError.find("65792"), std::string::npos) << TAV::lastError;
    EXPECT_EQ(gameProfile(list.profiles()[0]).statistics.maxScore, 2000u);
}

// Cutting the last 30 bytes breaks the second profile, so only the whole first profile is kept and
// the file is copied to the ".damaged" path. A second damaged load does not replace that copy: it
// still holds the first damaged bytes.
TEST_F(PlayerListFiles, DamagedFileIsSetAsideOnceAndWholeProfilesKept) {
    auto damaged = goldenSave("Bo", {sampleProfile("Ann"), sampleProfile("Bo")}, {false, false});
    damaged.resize(damaged.size() - 30);
    writeBytes(savePath(), damaged);

    gPlayerList list = makeList();
    EXPECT_EQ(list.load(folder.userFolder()), TAV::kLoadDamaged);
    EXPECT_EQ(list.names(), std::vector<std::u16string>{u"Ann"});
    EXPECT_EQ(readBytes(damagedPath()), damaged);

    ASSERT_EQ(list.save(folder.userFolder(), saveError), TAV::kFileOk);
    writeBytes(savePath(), {0x01, 0xFF});
    EXPECT_EQ(list.load(folder.userFolder()), TAV::kLoadDamaged);
    ASSERT_EQ(list.save(folder.userFolder(), saveError), TAV::kFileOk);
    EXPECT_EQ(readBytes(damagedPath()), damaged);
}

// When the damaged file cannot be copied aside, saving over it would lose the
// profiles that could not be read: the save is refused.
TEST_F(PlayerListFiles, DamagedFileThatCannotBeSetAsideIsNotOverwritten) {
    const std::vector<uint8_t> damaged{0x00, 0x05, 0x00, 0x00, 0x00, 0x01};
    writeBytes(savePath(), damaged);
    // A directory at the damaged path stops the file from being copied aside.
    fs::create_directory(damagedPath());
    gPlayerList list = makeList();
    EXPECT_EQ(list.load(folder.userFolder()), TAV::kLoadDamaged);
    list.add(named(u"Ann"));
    // The save is refused with a message mentioning "could not be read", and the damaged file
    // keeps its bytes.
    EXPECT_NE(list.save(folder.userFolder(), saveError), TAV::kFileOk);
    EXPECT_NE(saveError.find("could not be read"), std::string::npos) << saveError;
    EXPECT_EQ(readBytes(savePath()), damaged);
}

}  // namespace
}  // namespace TAV::testing
