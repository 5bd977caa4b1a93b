// The player's own puzzle files: which files a folder offers, and each file's
// verdict (playable, no solution, ambiguous, broken, too large) with its
// reason in words, its title and the clue hash its progress is kept under.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "game/puzzle/levels/level_document.h"
#include "game/puzzle/levels/user_puzzles.h"
#include "game/puzzle/records/level_win.h"
#include "game/puzzle/records/own_puzzle_progress.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// A plus sign with a title line: exactly one solution.
constexpr const char* kPlus = "title \"Plus sign\"\nwidth 3\nheight 3\nrows\n1\n3\n1\ncolumns\n1\n3\n1\n";
// Two diagonals give the same clues.
constexpr const char* kTwins = "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n";
// A row clue wider than its line.
constexpr const char* kBroken = "width 2\nheight 2\nrows\n3\n1\ncolumns\n1\n1\n";
// Row clues that no columns can give.
constexpr const char* kImpossible = "2 2\n2\n0\n0\n0\n";

// One row of 60 cells with a single filled cell in the first column has exactly one solution, so
// the only possible objection is the board's size.
std::string wideBoard() {
    std::string text = "width 60\nheight 1\nrows\n1\ncolumns\n1\n";
    for (int column = 1; column < 60; ++column) {
        text += "0\n";
    }
    return text;
}

class UserPuzzlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own folder named after it. Removing the folder first clears files
        // left by an earlier run that did not reach TearDown.
        folder = fs::temp_directory_path() /
                 ("user_puzzles_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path write(const std::string& name, const std::string& text) const {
        const fs::path file = folder / name;
        // Binary mode writes the newlines byte for byte.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    fs::path folder;
};

TEST_F(UserPuzzlesTest, ListsPuzzleFilesByNameAndNothingElse) {
    write("b.non", kPlus);
    write("a.nin", kImpossible);
    write("notes.md", "not a puzzle");
    fs::create_directories(folder / "sub.non");
    write("c.xml", "<puzzleset/>");
    // Entries are listed by extension alone and sorted by name. The list takes .nin, .non and .xml
    // and even includes a directory. The .md file is left out, and the XML is listed without its
    // contents being looked at.
    const auto files = userPuzzleFiles(folder);
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0].filename(), "a.nin");
    EXPECT_EQ(files[1].filename(), "b.non");
    EXPECT_EQ(files[2].filename(), "c.xml");
    EXPECT_EQ(files[3].filename(), "sub.non");
    const UserPuzzle folderEntry = vetUserPuzzle(files[3]);
    EXPECT_EQ(folderEntry.verdict, UserPuzzleVerdict::Broken) << "a folder named like a puzzle shows why it is locked";
    EXPECT_NE(folderEntry.reason.find("folder"), std::string::npos) << folderEntry.reason;
    // A folder that does not exist yields an empty list rather than an error.
    EXPECT_TRUE(userPuzzleFiles(folder / "missing").empty());
}

struct VerdictCase {
    const char* file;
    std::string text;
    UserPuzzleVerdict verdict;
    const char* title;
    const char* reasonPart;  // empty for a playable one
};

TEST_F(UserPuzzlesTest, EachFileGetsItsVerdictTitleAndReason) {
    // A title line wins; otherwise the title is the file name without its extension. The broken
    // file's reason names the file itself.
    const VerdictCase cases[] = {
        {"plus.non", kPlus, UserPuzzleVerdict::Playable, "Plus sign", ""},
        {"twins.non", kTwins, UserPuzzleVerdict::Ambiguous, "twins", "more than one solution"},
        {"broken.non", kBroken, UserPuzzleVerdict::Broken, "broken", "broken.non"},
        {"impossible.nin", kImpossible, UserPuzzleVerdict::NoSolution, "impossible", "no solution"},
        {"wide.non", wideBoard(), UserPuzzleVerdict::TooLarge, "wide", "does not fit the screen; the largest"},
    };
    for (const VerdictCase& entry : cases) {
        SCOPED_TRACE(entry.file);
        const UserPuzzle puzzle = vetUserPuzzle(write(entry.file, entry.text));
        EXPECT_EQ(puzzle.verdict, entry.verdict);
        EXPECT_EQ(puzzle.title, entry.title);
        if (entry.verdict == UserPuzzleVerdict::Playable) {
            EXPECT_TRUE(puzzle.reason.empty());
            // Nine cells for the 3×3 plus.
            EXPECT_EQ(puzzle.solution.size(), 9u);
        } else {
            EXPECT_NE(puzzle.reason.find(entry.reasonPart), std::string::npos) << puzzle.reason;
            // The reason must not carry the folder path or an "Import:" prefix.
            EXPECT_EQ(puzzle.reason.find(folder.string()), std::string::npos) << "the player sees the file's name";
            EXPECT_EQ(puzzle.reason.find("Import:"), std::string::npos) << "and no reader's prefix";
        }
    }
}

TEST_F(UserPuzzlesTest, ARenamedFileKeepsItsClueHash) {
    const UserPuzzle first = vetUserPuzzle(write("plus.non", kPlus));
    const UserPuzzle renamed = vetUserPuzzle(write("my plus.non", kPlus));
    const UserPuzzle other = vetUserPuzzle(write("twins.non", kTwins));
    // The hash follows the clues, not the file name. Renaming keeps it, while different clues
    // change it, and its text form is always 16 characters.
    EXPECT_EQ(first.clueHash, renamed.clueHash);
    EXPECT_NE(first.clueHash, other.clueHash);
    EXPECT_EQ(clueHashText(first.clueHash).size(), 16u);
}

TEST_F(UserPuzzlesTest, APlayablePuzzleBecomesALevelLaidOutAsTheShippedOnes) {
    const UserPuzzle plus = vetUserPuzzle(write("plus.non", kPlus));
    pugi::xml_document level;
    std::string error;
    // The three-by-three size is passed alongside the solution. A failure fills error, which the
    // assertion prints.
    ASSERT_TRUE(puzzles::buildLevelDocument(plus.title, 3, 3, plus.solution, level, error)) << error;
    const pugi::xml_node root = level.child("level");
    EXPECT_STREQ(root.attribute("title").value(), "Plus sign");
    EXPECT_STREQ(root.child("settings").attribute("grid").value(), "3 3");
    // A 3×3 board gets 40 by 40 cells, and one element is written per cell.
    EXPECT_STREQ(root.child("settings").attribute("elSize").value(), "40 40") << "a small board gets the largest cell";
    const auto cells = root.child("gElements").children("e");
    EXPECT_EQ(std::distance(cells.begin(), cells.end()), 9);
    EXPECT_EQ(root.child("gElements").first_child().next_sibling().attribute("type").as_int(), 100);
}

// The profile's own-puzzles entry across openings of the folder: a won
// puzzle keeps its progress when its file is renamed (same clues, another
// place in the list), locks follow the verdicts alone, an unwon puzzle that
// left the folder is dropped, and no star of it counts towards packs.
TEST(OwnPuzzleProgressTest, FollowsTheFolderByClueHash) {
    GG_PLAYER player;
    // Repeated calls return the same entry, and the profile gets one own-puzzles pack.
    PackProgress& pack = ownPuzzleProgress(player);
    EXPECT_EQ(&pack, &ownPuzzleProgress(player)) << "one entry, made once";
    // Each pair is a clue hash and whether it may be played. bbbb is locked because its flag is
    // false.
    arrangeOwnPuzzles(pack, {{"aaaa", true}, {"bbbb", false}, {"cccc", true}});
    ASSERT_EQ(pack.levels.size(), 3u);
    const int32_t wonId = pack.levels[0].id;
    // The win is stored under the own-puzzles pack id and the level's id. The pack's stars stay
    // out of TotalStars, and the locked entry stays locked.
    EXPECT_EQ(recordLevelWin(player, {kOwnPuzzlesPackId, wonId, 0, 12.5f}, {}), kWinRecorded);
    EXPECT_EQ(pack.levels[1].lock, 1) << "a win opens no locked puzzle";
    EXPECT_EQ(player.TotalStars(), 0);

    // The new order follows the list. aaaa moves to index 1 but keeps its id, its three stars and
    // its best time of 12.5. bbbb was never won and has left the folder, so it is dropped.
    arrangeOwnPuzzles(pack, {{"cccc", true}, {"aaaa", true}});
    ASSERT_EQ(pack.levels.size(), 2u) << "the unwon, vanished bbbb is dropped";
    EXPECT_EQ(pack.levels[0].file, "cccc");
    EXPECT_EQ(pack.levels[1].id, wonId);
    EXPECT_EQ(pack.levels[1].stars, 3);
    EXPECT_FLOAT_EQ(pack.levels[1].bestTime, 12.5f);
    EXPECT_EQ(pack.levels[1].index, 1);

    // Only dddd is in the folder now. cccc is unwon and goes, while aaaa stays locked with its
    // stars. The new entry gets an id that differs from the kept one.
    arrangeOwnPuzzles(pack, {{"dddd", true}});
    ASSERT_EQ(pack.levels.size(), 2u);
    EXPECT_EQ(pack.levels[1].file, "aaaa") << "a won puzzle out of the folder keeps its stars";
    EXPECT_EQ(pack.levels[1].lock, 1);
    EXPECT_NE(pack.levels[0].id, pack.levels[1].id);
}

}  // namespace
}  // namespace game::testing
