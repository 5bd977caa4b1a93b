// The soak run's save check: a save that agrees with the model passes, and
// each kind of disagreement (a lost win, too few stars, hearts or coins that
// do not fit what was played, a missing profile) is named.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "tests/tools/replay/soak_model.h"

namespace replay::testing {
namespace {

// Ann's second level is won with 2 and then 1 stars, so the model keeps 2. Bob's purchase of 200
// fits within the 290 coins his save records as his maximum.
constexpr const char* kModel =
    "profile Ann\nwon 0 0 3\nwon 0 1 2\nlost\nwon 0 1 1\nprofile Bob\nwon 0 0 1\nbought 200\nplays 5\n";

// Ann won two levels (the second twice, the better win with one mistake) and
// lost once; Bob won one level and bought something.
std::string saveXml(const std::string& annStars1 = "2", const std::string& annHearts = "4",
                    const std::string& annCoins = "40", const std::string& bobName = "Bob") {
    // The defaults agree with the model. Ann has 2 stars on level 1, 4 of 5 hearts after her one
    // loss and 40 of 40 coins, and her level 2 is saved with 0 stars, so it does not count as won.
    return "<players current=\"Ann\">"
           "<player name=\"Ann\"><playeritems><item name=\"health\" count=\"5\"/></playeritems>"
           "<packs><pack id=\"0\"><level id=\"0\" stars=\"3\"/><level id=\"1\" stars=\"" +
           annStars1 +
           "\"/><level id=\"2\" stars=\"0\"/></pack></packs>"
           "<statisctic score=\"" +
           annCoins + "\" max_score=\"40\"/><health count=\"" + annHearts +
           "\"/></player>"
           "<player name=\"" +
           bobName +
           "\"><playeritems><item name=\"health\" count=\"5\"/></playeritems>"
           "<packs><pack id=\"0\"><level id=\"0\" stars=\"3\"/></pack></packs>"
           "<statisctic score=\"90\" max_score=\"290\"/><health count=\"5\"/></player></players>";
}

// Uses EXPECT rather than ASSERT because gtest's fatal assertions need a function returning void.
soak::SoakModel model() {
    soak::SoakModel read;
    std::string error;
    EXPECT_TRUE(soak::readModel(kModel, read, error)) << error;
    return read;
}

// Each call reads the model again, so no test depends on another's state.
std::vector<std::string> problemsWith(const std::string& xml) {
    pugi::xml_document save;
    EXPECT_TRUE(save.load_string(xml.c_str()));
    return soak::checkSave(model(), save);
}

TEST(SoakModel, ReadsProfilesWinsLossesAndPurchases) {
    const soak::SoakModel read = model();
    ASSERT_EQ(read.profiles.size(), 2u);
    EXPECT_EQ(read.profiles[0].leastStars.size(), 2u);
    EXPECT_EQ(read.profiles[0].leastStars.at({0, 1}), 2) << "the better of two wins of one level";
    EXPECT_EQ(read.profiles[0].losses, 1);
    EXPECT_EQ(read.profiles[1].coinsSpent, 200);
    EXPECT_EQ(read.plays, 5);

    soak::SoakModel wrong;
    std::string error;
    EXPECT_FALSE(soak::readModel("won 0 0 3\n", wrong, error)) << "a win before any profile";
    EXPECT_EQ(error, "line 1: \"won 0 0 3\" is not a model line");
}

TEST(SoakModel, ASaveThatAgreesHasNoProblem) {
    EXPECT_TRUE(problemsWith(saveXml()).empty());
}

struct Disagreement {
    std::string xml;
    const char* problem;
};

class SoakDisagreements : public ::testing::TestWithParam<Disagreement> {};

// Only the first problem is compared. A lowered star count also shrinks the won-level count; e.g.
// "0" stars adds a second problem after the star one.
TEST_P(SoakDisagreements, AreNamed) {
    const std::vector<std::string> problems = problemsWith(GetParam().xml);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front(), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Replay, SoakDisagreements,
    ::testing::Values(
        Disagreement{saveXml("1"), "Ann: pack 0 level 1 has 1 stars, fewer than the 2 its mistakes allow"},
        Disagreement{saveXml("0"), "Ann: pack 0 level 1 has 0 stars, fewer than the 2 its mistakes allow"},
        Disagreement{saveXml("2", "3"), "Ann: 3 hearts after 1 losses, with room for 5"},
        Disagreement{saveXml("2", "4", "30"), "Ann: bought nothing, yet has 30 coins of the 40 it once had"},
        Disagreement{saveXml("2", "4", "40", "Bo"), "Bob: no such profile in the save"}));

TEST(SoakModel, ALevelSavedAsWonThatWasNeverPlayedIsNamed) {
    std::string xml = saveXml();
    // The 25 characters are exactly the level-2 element. Giving it a star makes 3 saved wins
    // against the model's 2, while hearts and coins still agree, so that is the only problem.
    xml.replace(xml.find("<level id=\"2\" stars=\"0\"/>"), 25, "<level id=\"2\" stars=\"1\"/>");
    const std::vector<std::string> problems = problemsWith(xml);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front(), "Ann: 3 levels are saved as won, but 2 were");
}

}  // namespace
}  // namespace replay::testing
