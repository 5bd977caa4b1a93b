// The bake's puzzle step: packs are read in play order, faulty puzzles stop
// the bake with the file named, and a written level reads back as drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "tools/bake/puzzles_documents.h"
#include "tools/bake/puzzles_plan.h"
#include "game/puzzle/imports/loaded_puzzle.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder, owned by `folder_`. SetUp writes a pack file for
// "1_first", so every puzzle written under that folder belongs to one known pack.
class PuzzlePlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TAV::testing::TemporaryFolder>("puzzle_plan_");
        root_ = folder_->path();
        write("1_first/pack.txt", "key: pack_first\nstars2pass: 0\nprice: 0\n");
    }

    void write(const std::string& file, const std::string& text) {
        // The folders must exist before the stream opens, because ofstream does not create them.
        // The temporary stream flushes and closes at the end of the statement.
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file) << text;
    }

    bool plan(std::vector<bake::PackPlan>& packs, std::string& error) {
        // The list holds the titles the bake knows. A title outside it fails with a message that
        // mentions en.tsv, as the UnknownTitle case shows.
        return bake::planPacks(root_, {"pz_plus", "pz_bar", "pz_corner", "pz_pair"}, packs, error);
    }

    std::unique_ptr<TAV::testing::TemporaryFolder> folder_;
    fs::path root_;
};

TEST_F(PuzzlePlanTest, OrdersGivenOrderFirstThenByGrade) {
    // File names alone would put corner, plus, bar in that order. pz_plus has "order: 1", so it
    // must come first. The other two must follow by rising grade score, not by file name.
    write("1_first/a_corner.txt", "title: pz_corner\n##.\n#..\n...\n");
    write("1_first/b_plus.txt", "title: pz_plus\norder: 1\n.#.\n###\n.#.\n");
    write("1_first/c_bar.txt", "title: pz_bar\n...\n###\n...\n");
    std::vector<bake::PackPlan> packs;
    std::string error;
    ASSERT_TRUE(plan(packs, error)) << error;
    ASSERT_EQ(packs.size(), 1u);
    // The pack is expected to get the id 1, matching its folder "1_first".
    EXPECT_EQ(packs[0].id, 1);
    ASSERT_EQ(packs[0].levels.size(), 3u);
    EXPECT_EQ(packs[0].levels[0].source.title, "pz_plus");
    EXPECT_LE(packs[0].levels[1].grade.score, packs[0].levels[2].grade.score);
}

struct FaultCase {
    const char* name;
    const char* puzzle;
    const char* expected;
};

// This adds parameters to the fixture, so each fault case also gets the pack file from SetUp.
class PuzzlePlanFaultTest : public PuzzlePlanTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(PuzzlePlanFaultTest, StopsTheBakeNamingTheFile) {
    write("1_first/bad.txt", GetParam().puzzle);
    std::vector<bake::PackPlan> packs;
    std::string error;
    EXPECT_FALSE(plan(packs, error));
    EXPECT_NE(error.find("bad.txt"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// The diagonal in NotUnique has clues 1,1 for its rows and 1,1 for its columns, which the other
// diagonal also satisfies. RaggedRows has a 2-cell row followed by a 1-cell row.
INSTANTIATE_TEST_SUITE_P(Faults, PuzzlePlanFaultTest,
                         ::testing::Values(FaultCase{"NotUnique", "title: pz_pair\n#.\n.#\n", "is not unique"},
                                           FaultCase{"UnknownTitle", "title: pz_unknown\n#\n", "en.tsv"},
                                           FaultCase{"RaggedRows", "title: pz_pair\n##\n#\n", "cells wide"}),
                         [](const ::testing::TestParamInfo<FaultCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(LevelDocumentWriteTest, AWrittenLevelReadsBackAsDrawn) {
    bake::PlannedLevel level;
    std::string error;
    // The '-' cell reads as inert. So the round trip also checks that an inert cell survives the
    // written document.
    ASSERT_TRUE(puzzles::parsePuzzleSource("title: pz_bar\n-#.\n###\n...\n", "bar.txt", level.source, error));
    puzzles::LoadedPuzzle loaded;
    std::string document;
    ASSERT_TRUE(bake::levelDocument(level, document, error)) << error;
    ASSERT_TRUE(puzzles::parseLevelDocument(document, "01.xml", loaded, error)) << error;
    EXPECT_EQ(*loaded.drawing, level.source.solution);
    // The index starts at zero and the file name at one, written with two digits: 0 gives 01.xml
    // and 29 gives 30.xml.
    EXPECT_EQ(bake::levelFileName(0), "01.xml");
    EXPECT_EQ(bake::levelFileName(29), "30.xml");
}

TEST(LevelDocumentWriteTest, ABoardTooWideToReadIsRefusedNamingItsFile) {
    bake::PlannedLevel level;
    // `sourceName` is set by hand because the refusal must name it. Reading the source does not
    // fill it.
    level.sourceName = "wide.txt";
    std::string error;
    // A single row of 60 filled cells parses as a source. Only the layout refuses it, when the
    // document is built.
    ASSERT_TRUE(
        puzzles::parsePuzzleSource("title: pz_bar\n" + std::string(60, '#') + "\n", "wide.txt", level.source, error));
    std::string document;
    EXPECT_FALSE(bake::levelDocument(level, document, error));
    EXPECT_NE(error.find("wide.txt"), std::string::npos) << error;
    EXPECT_NE(error.find("do not fit"), std::string::npos) << error;
}

}  // namespace
