// The resource list: which sources are added and remembered, the language
// folder, and removing them again.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/config/resource_list.h"
#include "tests/engine/player/store/temporary_resources.h"

namespace game::testing {
namespace {

// Names the record as its source folder, a space and the file name, the same form findRecord is
// given below.
constexpr const char* kListResource = "data/share/main/other resource_list.xml";
constexpr const char* kPassword = "not-a-secret";

class ResourceListTest : public TAV::testing::TemporaryResources {
protected:
    void SetUp() override {
        TemporaryResources::SetUp();
        // Of the four sources, one names the root, one a folder that exists, one has no value at
        // all and one names a folder that is never written.
        writeResource("data/share/main/other/resource_list.xml",
                      "<list><source value=\"\"/><source value=\"data/extra\"/><source/>"
                      "<source value=\"data/missing\"/></list>");
        writeResource("top.xml", "<top/>");
        writeResource("data/extra/extra.xml", "<extra/>");
        writeResource("data/en/strings.xml", "<strings/>");
        // Loads the folder holding the list, so the list itself can be found before any of its
        // sources are added.
        loadRepository("data/share/main/other");
    }

    // Looks through the repository's named sources for an exact name match.
    bool isNamedRepository(const std::string& name) const {
        const auto& named = repository.namedRepositories();
        return std::any_of(named.begin(), named.end(),
                           [&name](const TAV::NamedRepository& entry) { return entry.name == name; });
    }

    ResourceList list;
};

TEST_F(ResourceListTest, AddsEverySourceThatLoadsAndTheLanguageFolder) {
    ASSERT_EQ(list.read(kListResource, "en", kPassword), 1);
    // The source without a value and the missing folder are not remembered. The language folder is
    // added but is not listed here.
    EXPECT_EQ(list.loaded(), (std::vector<std::string>{"", "data/extra"}));
    EXPECT_TRUE(isNamedRepository("data/extra"));
    EXPECT_TRUE(isNamedRepository("data/en"));
    EXPECT_FALSE(isNamedRepository("data/missing"));
    // The root source makes top-level files such as top.xml findable.
    EXPECT_NE(repository.findRecord("top.xml"), nullptr);
    EXPECT_NE(repository.findRecord("data/en strings.xml"), nullptr);
}

TEST_F(ResourceListTest, RemoveTakesAwayWhatWasAdded) {
    ASSERT_EQ(list.read(kListResource, "en", kPassword), 1);
    list.remove();
    EXPECT_TRUE(list.loaded().empty());
    EXPECT_FALSE(isNamedRepository("data/extra"));
    EXPECT_FALSE(isNamedRepository("data/en"));
    // The folder SetUp loaded was not added by the list, so remove keeps it.
    EXPECT_TRUE(isNamedRepository("data/share/main/other")) << "only the list's own sources go";
}

TEST_F(ResourceListTest, ReadingAgainDoesNotRememberTwice) {
    ASSERT_EQ(list.read(kListResource, "en", kPassword), 1);
    ASSERT_EQ(list.read(kListResource, "en", kPassword), 1);
    // A second read adds nothing to what is remembered, so one remove still undoes everything.
    EXPECT_EQ(list.loaded(), (std::vector<std::string>{"", "data/extra"}));
}

TEST_F(ResourceListTest, MissingLanguageFolderFails) {
    // With no data/fr folder the read fails, and no folder is added for it.
    EXPECT_EQ(list.read(kListResource, "fr", kPassword), -1);
    EXPECT_FALSE(isNamedRepository("data/fr"));
}

TEST_F(ResourceListTest, MissingListFails) {
    EXPECT_EQ(list.read("data/share/main/other no_list.xml", "en", kPassword), -1);
    // A list that cannot be found leaves nothing remembered.
    EXPECT_TRUE(list.loaded().empty());
}

}  // namespace
}  // namespace game::testing
