// A user folder the game cannot write, or a save it cannot replace: the game
// still starts and plays, says once in its log that progress cannot be saved
// (with the folder and the reason), shows it in its notice window when the
// save fails and again when a level starts (the walks wait for the notice
// and click it away), and leaves what is there byte for byte.
#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/faults/fault_files.h"
#include "tests/faults/replay_run.h"
#include "tests/support/temporary_folder.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNotice = "Shell: progress cannot be saved";

class UnwritableUserFolder : public ::testing::Test {
protected:
    void TearDown() override {
        std::error_code ignored;  // lets the temporary folder go
        if (fs::is_directory(gameFolder(), ignored)) {
            fs::permissions(gameFolder(), fs::perms::owner_all, ignored);
        }
    }

    ReplayOutcome play(std::string_view script) const {
        return runReplay(script, user(), builtResources(), folder.path());
    }

    fs::path user() const { return folder.path() / "user"; }
    fs::path gameFolder() const { return gameFolderIn(user()); }

    // One line on the run's output (the tool prints every reported error) and
    // one in its log, naming the folder and the reason.
    void expectOneNotice(const ReplayOutcome& outcome, const std::string& reason) const {
        EXPECT_EQ(linesHolding(outcome.output, kNotice), 1u) << outcome.output;
        ASSERT_EQ(linesHolding(outcome.log, kNotice), 1u) << outcome.log;
        const std::string fromNotice = outcome.log.substr(outcome.log.find(kNotice));
        const std::string notice = fromNotice.substr(0, fromNotice.find('\n'));
        EXPECT_NE(notice.find("in the folder \"" + gameFolder().string()), std::string::npos) << notice;
        EXPECT_NE(notice.find(reason), std::string::npos) << notice;
    }

    TAV::testing::TemporaryFolder folder{"pc-unwritable-"};
};

TEST_F(UnwritableUserFolder, ReadOnlyFolderKeepsItsFilesAndIsReportedOnce) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, which writes into read-only folders all the same";
    }
    ASSERT_EQ(play("win_first_level.txt").status, 0);
    const std::vector<uint8_t> profiles = fileBytes(gameFolder() / "players.save");
    const std::vector<uint8_t> settings = fileBytes(gameFolder() / "game.xml");
    ASSERT_FALSE(profiles.empty());
    fs::permissions(gameFolder(), fs::perms::owner_read | fs::perms::owner_exec);

    const ReplayOutcome outcome = play("return_to_first_level.txt");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(fileBytes(gameFolder() / "players.save"), profiles);
    EXPECT_EQ(fileBytes(gameFolder() / "game.xml"), settings);
    expectOneNotice(outcome, "Permission denied");
}

TEST_F(UnwritableUserFolder, FileWhereTheFolderShouldBeIsKeptAndReportedOnce) {
    fs::create_directories(gameFolder().parent_path());
    const std::vector<uint8_t> standing{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'l', 'd', 'e', 'r'};
    writeFileBytes(gameFolder(), standing);

    const ReplayOutcome outcome = play("save_notice_walk.txt");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(fileBytes(gameFolder()), standing);
    expectOneNotice(outcome, "Not a directory");
}

// A folder where "players.save" should be is neither read nor replaced.
TEST_F(UnwritableUserFolder, FolderWhereTheSaveShouldBeIsLeftAndReportedOnce) {
    fs::create_directories(gameFolder() / "players.save");

    const ReplayOutcome outcome = play("save_notice_walk.txt");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_TRUE(fs::is_directory(gameFolder() / "players.save"));
    expectOneNotice(outcome, "could not be read");
}

}  // namespace
}  // namespace game::testing
