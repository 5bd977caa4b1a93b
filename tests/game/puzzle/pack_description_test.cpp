// The packs description file and the level file names.
#include <gtest/gtest.h>

#include "engine/runtime/hooks.h"
#include "game/puzzle/levels/pack_description.h"
#include "tests/engine/player/store/temporary_resources.h"

namespace game::testing {
namespace {

// Checks ReadPackDescriptions against a packs file written to temporary resources and a truncated
// copy, along with the pack lookup by id and the level file name. Paths passed to the reader and
// produced by LevelFileName name a folder and a file separated by one space. The third entry has
// no price, so the reader drops it and keeps the other three in file order.
constexpr const char* kPacksFile = R"(<packs>
  <pack id="0" key="pack_one" stars2pass="0" price="0" path="data/levels/pack1"><background><FILE>pack1.png</FILE></background></pack>
  <pack id="1" key="pack_two" stars2pass="12" price="300" path="data/levels/pack2"/>
  <pack id="2" key="pack_broken" stars2pass="20" path="data/levels/pack3"/>
  <pack id="3" key="pack_four" stars2pass="30" price="500" path="data/levels/pack4"/>
</packs>)";

class PackDescriptions : public TAV::testing::TemporaryResources {
protected:
    void SetUp() override {
        TemporaryResources::SetUp();
        writeResource("data/other/packs_description.xml", kPacksFile);
        writeResource("data/other/broken.xml", "<packs><pack");
        loadRepository("data/other");
        // Cleared after loading so that the test sees only the messages written by the reader.
        TAV::lastError.clear();
    }

    PackDescriptionList packs;
};

TEST_F(PackDescriptions, ReadsEveryCompleteEntryInOrder) {
    ASSERT_TRUE(ReadPackDescriptions("data/other packs_description.xml", nullptr, packs));
    ASSERT_EQ(packs.size(), 3u) << "the entry without a price is discarded";
    EXPECT_NE(TAV::lastError.find("Packs:"), std::string::npos) << TAV::lastError;
    const PackDescription& first = *packs[0];
    EXPECT_EQ(first.key, "pack_one");
    EXPECT_EQ(first.path, "data/levels/pack1");
    ASSERT_NE(first.background, nullptr);
    EXPECT_EQ(first.background->file(), "pack1.png");
    EXPECT_EQ(packs[1]->background, nullptr);
    EXPECT_EQ(packs[1]->starsToPass, 12);
    EXPECT_EQ(packs[1]->price, 300);
    EXPECT_EQ(packs[2]->id, 3);
    EXPECT_EQ(FindPackDescription(packs, 3), packs[2].get());
    // Id 2 belonged to the dropped entry, so no pack answers to it.
    EXPECT_EQ(FindPackDescription(packs, 2), nullptr);
}

TEST_F(PackDescriptions, UnreadableFileFailsAndKeepsTheList) {
    ASSERT_TRUE(ReadPackDescriptions("data/other packs_description.xml", nullptr, packs));
    for (const char* name : {"data/other missing.xml", "data/other broken.xml"}) {
        // Both a missing file and an unparsable file fail without clearing or extending the three
        // packs read before.
        EXPECT_FALSE(ReadPackDescriptions(name, nullptr, packs)) << name;
        EXPECT_EQ(packs.size(), 3u) << name;
    }
}

TEST(LevelFileName, PutsExactlyOneSpaceBetweenFolderAndFile) {
    PackDescription pack;
    pack.path = "data/levels/pack1";
    LevelProgress level;
    level.file = "level_03.xml";
    EXPECT_EQ(LevelFileName(pack, level), "data/levels/pack1 level_03.xml");
}

}  // namespace
}  // namespace game::testing
