// The trophy list read through the repository, and a trophy's one-way win.
#include <gtest/gtest.h>

#include "engine/player/g_trophy_list.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/player/store/temporary_resources.h"

namespace TAV::testing {
namespace {

// Five children sit under trophies, and any element name counts as a trophy, "anything" included.
// tr_stars_1 appears twice. One trophy's first condition lacks value, and a note element sits
// between its two conditions.
constexpr const char* kTrophiesFile = R"(<root>
  <trophies>
    <trophy name="tr_stars_1" gc_id="gc.stars1" desc="m_stars1" image_open="open" image_close="closed" bonus="50">
      <condition name="ThreeStarLevels" value_type="int" value="10" operator=">="/>
    </trophy>
    <anything name="two_conditions">
      <condition name="a" value_type="int" value="1" operator=">="/>
      <condition name="a" value_type="int" value="1" operator=">="/>
    </anything>
    <trophy name="no_condition"/>
    <trophy name="one_complete_of_two">
      <condition name="a" value_type="int" operator=">="/>
      <note/>
      <condition name="a" value_type="int" value="2" operator=">="/>
    </trophy>
    <trophy name="tr_stars_1" bonus="999"/>
  </trophies>
</root>)";

// The argument to read names the repository folder and the file, separated by a space; 1 means
// success. no_trophies.xml has no trophies element, and broken.xml does not parse; both are used
// by a later test.
class TrophyListTest : public TemporaryResources {
protected:
    void SetUp() override {
        TemporaryResources::SetUp();
        writeResource("data/trophies.xml", kTrophiesFile);
        writeResource("data/no_trophies.xml", "<root><trophy name=\"x\"/></root>");
        writeResource("data/broken.xml", "<root><trophies>");
        loadRepository("data");
        ASSERT_EQ(trophies.read("data trophies.xml"), 1);
    }

    gTrophyList trophies;
};

TEST_F(TrophyListTest, ReadsEveryChildOfTrophiesInOrder) {
    ASSERT_EQ(trophies.trophies().size(), 5u);
    const gTrophy& stars = *trophies.trophies()[0];
    EXPECT_EQ(stars.gc_id, "gc.stars1");
    EXPECT_EQ(stars.desc, "m_stars1");
    EXPECT_EQ(stars.image_open, "open");
    EXPECT_EQ(stars.image_close, "closed");
    EXPECT_EQ(stars.bonus, 50);
    EXPECT_FALSE(stars.achieved);
    EXPECT_EQ(trophies.find("tr_stars_1"), &stars) << "the first of two same names";
}

// A missing file, a file without trophies and an unparsable file each return -1 and leave the
// earlier five trophies in place. lastError is cleared first, so the prefix check sees only errors
// from this test.
TEST_F(TrophyListTest, KeepsTheEarlierListWhenAReadFails) {
    lastError.clear();
    for (const char* name : {"data missing.xml", "data no_trophies.xml", "data broken.xml"}) {
        EXPECT_EQ(trophies.read(name), -1) << name;
        EXPECT_EQ(trophies.trophies().size(), 5u) << name;
    }
    EXPECT_TRUE(lastError.startsWith("Trophies: ")) << lastError;
}

// Counting the conditions gives the result: two conditions or none can never be won. In
// one_complete_of_two the condition without value and the note are skipped, which leaves exactly
// one condition, and 100/2 passes it. An unknown name gives false.
TEST_F(TrophyListTest, OnlyATrophyWithExactlyOneConditionCanBeWon) {
    const gCondition plenty = gCondition::measuredInt("a", 100);
    EXPECT_FALSE(trophies.evaluate("two_conditions", plenty));
    EXPECT_FALSE(trophies.evaluate("no_condition", plenty));
    EXPECT_TRUE(trophies.evaluate("one_complete_of_two", plenty)) << "the incomplete condition is skipped";
    EXPECT_FALSE(trophies.evaluate("unknown", plenty));
}

// 9/10 truncates to 0, so that measurement does not win. 25 wins. The later 0 returns false even
// though the trophy stays achieved, because true is returned only at the moment of the win.
// resetAchieved clears the flag again.
TEST_F(TrophyListTest, AWinIsKeptAndReportedOnlyOnce) {
    EXPECT_FALSE(trophies.evaluate("tr_stars_1", gCondition::measuredInt("ThreeStarLevels", 9)));
    EXPECT_TRUE(trophies.evaluate("tr_stars_1", gCondition::measuredInt("ThreeStarLevels", 25)));
    EXPECT_FALSE(trophies.evaluate("tr_stars_1", gCondition::measuredInt("ThreeStarLevels", 0)));
    EXPECT_TRUE(trophies.find("tr_stars_1")->achieved);

    trophies.resetAchieved();
    EXPECT_FALSE(trophies.find("tr_stars_1")->achieved);
}

}  // namespace
}  // namespace TAV::testing
