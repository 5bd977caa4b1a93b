// One data file at a time removed or damaged in a copy of the built
// Resources: an optional file is reported and its default stands in, the game
// reaches its title (and a level, where the file belongs to the board); a
// required file ends start-up with a message naming it, on stderr and in the
// log, and a non-zero exit; never a crash, a hang or a game with nothing on
// screen.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/zip_archive.h"
#include "tests/faults/fault_files.h"
#include "tests/faults/replay_run.h"
#include "tests/support/temporary_folder.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

enum class Damage { Removed, Truncated, NotXml, WrongRoot };
enum class Reach { Level, Title, StartFails };

struct DataFault {
    const char* file;  // under Resources; an archive's entry as "archive/entry"
    Damage damage;
    Reach reach;
};

const DataFault kDataFaults[] = {
    // Optional: the board's files, a sound, the music, a splash picture.
    {"data/share/main/GameProcess/effects.xml", Damage::Removed, Reach::Level},
    {"data/share/main/GameProcess/settings.xml", Damage::WrongRoot, Reach::Level},
    {"data/share/main/GameProcess/numbers.xml", Damage::NotXml, Reach::Level},
    {"data/share/main/GameProcess/ambient.xml", Damage::Truncated, Reach::Level},
    {"data/share/sound/fulltileclick.ogg", Damage::Truncated, Reach::Level},
    {"data/share/music/music_1.ogg", Damage::Removed, Reach::Title},
    {"data/share/image/splash/splash_title.png", Damage::Truncated, Reach::Title},
    // Required: the configuration, the editions, the resource list, the
    // window list, the fonts, the texts, the sounds, the store, the packs,
    // the template profile.
    {"game.xml", Damage::WrongRoot, Reach::StartFails},
    {"data/data.xml", Damage::NotXml, Reach::StartFails},
    {"data/share/main/other/editions.xml", Damage::Truncated, Reach::StartFails},
    {"data/share/main/other/resource_list.xml", Damage::Removed, Reach::StartFails},
    {"data/share/main/other/scenes.xml", Damage::WrongRoot, Reach::StartFails},
    {"data/share/main/other/sound.xml", Damage::NotXml, Reach::StartFails},
    {"data/share/main/other/store.xml", Damage::Removed, Reach::StartFails},
    {"data/share/main/other/packs_description.xml", Damage::WrongRoot, Reach::StartFails},
    {"data/share/main/other/player.xml", Damage::WrongRoot, Reach::StartFails},
    {"data/share/font/fonts.xml", Damage::Removed, Reach::StartFails},
    {"data/en/strings.xml", Damage::WrongRoot, Reach::StartFails},
};

// Names the case in gtest's messages instead of dumping its bytes.
void PrintTo(const DataFault& fault, std::ostream* out) {
    *out << fault.file;
}

constexpr const char* kNotXml = "this is not a data file\n";
constexpr const char* kWrongRoot = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<wrong/>\n";

std::vector<uint8_t> textBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Damages the file in place; false when it was not there to damage.
bool damageFile(const fs::path& path, Damage damage) {
    if (!fs::is_regular_file(path)) {
        return false;
    }
    if (damage == Damage::Removed) {
        return fs::remove(path);
    }
    std::vector<uint8_t> bytes = fileBytes(path);
    switch (damage) {
        case Damage::Truncated:
            bytes.resize(bytes.size() / 2);
            break;
        case Damage::NotXml:
            bytes = textBytes(kNotXml);
            break;
        default:
            bytes = textBytes(kWrongRoot);
            break;
    }
    writeFileBytes(path, bytes);
    return true;
}

// The archive a path runs through, if any: the first leading part that is a
// file rather than a folder.
fs::path archiveOf(const fs::path& resources, const fs::path& file) {
    fs::path leading = resources;
    for (const fs::path& part : file.parent_path()) {
        leading /= part;
        if (fs::is_regular_file(leading)) {
            return leading;
        }
    }
    return {};
}

// Unpacks the archive beside itself, damages the entry and packs it again
// with the game's password.
bool damageArchiveEntry(const fs::path& archive, const std::string& entry, Damage damage, std::string& error) {
    const fs::path unpacked = archive.string() + ".unpacked";
    TAV::ZipArchive zip;
    std::vector<std::string> names;
    if (zip.open(archive.string()) != TAV::kZipOk || zip.entryNames(names) != TAV::kZipOk) {
        error = "cannot list " + archive.string();
        return false;
    }
    for (const std::string& name : names) {
        std::vector<uint8_t> bytes;
        if (zip.readEntry(name, PC_ARCHIVE_PASSWORD, bytes) != TAV::kZipOk) {
            error = "cannot read " + name;
            return false;
        }
        fs::create_directories((unpacked / name).parent_path());
        writeFileBytes(unpacked / name, bytes);
    }
    if (!damageFile(unpacked / entry, damage)) {
        error = "no entry " + entry;
        return false;
    }
    const bool packed =
        TAV::writeZipArchive(unpacked.string(), archive.string(), PC_ARCHIVE_PASSWORD, "", error) == TAV::kZipOk;
    fs::remove_all(unpacked);
    return packed;
}

// The game's own lines: everything the replay tool did not print itself.
std::string gameLines(const std::string& output) {
    std::istringstream lines(output);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("picture-cross-replay:")) {
            kept += line + "\n";
        }
    }
    return kept;
}

class DamagedDataFile : public ::testing::TestWithParam<DataFault> {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        fs::copy(builtResources(), resources(), fs::copy_options::recursive);
    }

    void damage(const DataFault& fault) {
        const fs::path archive = archiveOf(resources(), fault.file);
        if (archive.empty()) {
            ASSERT_TRUE(damageFile(resources() / fault.file, fault.damage))
                << fault.file << " is not in the run folder";
            return;
        }
        const std::string entry = fs::path(fault.file).lexically_relative(archive.lexically_relative(resources()));
        std::string error;
        ASSERT_TRUE(damageArchiveEntry(archive, entry, fault.damage, error)) << error;
    }

    ReplayOutcome play(std::string_view script) const {
        return runReplay(script, folder.path() / "user", folder.path(), folder.path());
    }

    fs::path resources() const { return folder.path() / "Resources"; }

    TAV::testing::TemporaryFolder folder{"pc-damaged-data-"};
};

TEST_P(DamagedDataFile, OptionalFileLeavesItsDefaultAndRequiredFileStopsTheStartClearly) {
    const DataFault& fault = GetParam();
    damage(fault);
    const std::string fileName = fs::path(fault.file).filename().string();
    const ReplayOutcome outcome = play(fault.reach == Reach::Level ? "open_first_level.txt" : "reach_title.txt");
    EXPECT_GE(linesHolding(outcome.log, fileName), 1u) << "the log does not name " << fileName << ":\n" << outcome.log;
    if (fault.reach == Reach::StartFails) {
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_NE(outcome.output.find("the game did not start"), std::string::npos) << outcome.output;
        EXPECT_GE(linesHolding(gameLines(outcome.output), fileName), 1u) << "stderr does not name " << fileName << ":\n"
                                                                         << outcome.output;
    } else {
        EXPECT_EQ(outcome.status, 0) << outcome.output;
    }
}

std::string caseName(const ::testing::TestParamInfo<DataFault>& info) {
    constexpr const char* kDamageNames[] = {"Removed", "Truncated", "NotXml", "WrongRoot"};
    std::string name = fs::path(info.param.file).stem().string();
    name += std::string("_") + kDamageNames[static_cast<int>(info.param.damage)];
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(OneAtATime, DamagedDataFile, ::testing::ValuesIn(kDataFaults), caseName);

// The per-user "game.xml" lives beside the profiles, not in Resources.
TEST(DamagedUserSettings, AreReportedAndTheGameXmlOfResourcesApplies) {
    TAV::testing::TemporaryFolder folder("pc-damaged-user-settings-");
    const fs::path gameFolder = gameFolderIn(folder.path() / "user");
    fs::create_directories(gameFolder);
    writeFileBytes(gameFolder / "game.xml", textBytes(kNotXml));

    const ReplayOutcome outcome =
        runReplay("open_first_level.txt", folder.path() / "user", builtResources(), folder.path());
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(linesHolding(outcome.log, (gameFolder / "game.xml").string()), 1u) << outcome.log;
}

}  // namespace
}  // namespace game::testing
