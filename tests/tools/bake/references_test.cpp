// Every picture, sound, glyph table and description a shipped description
// names resolves in the baked tree, through the repositories the game opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake_locations.h"
#include "engine/runtime/resource_record.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/tc_file_system.h"
#include "tests/tools/bake/baked_content.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// Checks every baked description except the string workbooks: each attribute value or text node
// ending in ".png", ".ogg" or ".xml" counts as a name and must resolve. ReferencesTest opens the
// repositories over the baked tree as the game does. resolves treats a name that has a slash but
// no space as a plain path under Resources. It treats any other name as a repository record, which
// must be found and then read through TAV::tcFILE_SYSTEM with a size above zero.
bool isName(const std::string& value) {
    return value.ends_with(".png") || value.ends_with(".ogg") || value.ends_with(".xml");
}

void collectNames(pugi::xml_node node, std::vector<std::string>& names) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        if (isName(attribute.value()))
            names.emplace_back(attribute.value());
    }
    // Text content is searched as well as attributes, and the recursion below reaches every depth
    // of the document.
    if (node.type() == pugi::node_pcdata && isName(node.value()))
        names.emplace_back(node.value());
    for (pugi::xml_node child : node.children())
        collectNames(child, names);
}

class ReferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousDirectory_ = fs::current_path();
        TAV::TC_FILE_SYSTEM::createAt(bakedResources().parent_path().string());
        loadRepositoriesLikeTheGame(repository_);
    }
    void TearDown() override {
        repository_.clear();
        TAV::TC_FILE_SYSTEM::destroy();
        fs::current_path(previousDirectory_);
    }

    bool resolves(const std::string& name) {
        // For example, "data/share/a.png" is checked as a file in the tree, while "gui a.png" goes
        // through the repository records.
        if (name.find(' ') == std::string::npos && name.find('/') != std::string::npos) {
            return fs::is_regular_file(bakedResources() / name);
        }
        const TAV::ResourceRecord* record = repository_.findRecord(name);
        if (record == nullptr)
            return false;
        // readResource works on a copy, and the size check reads the copy after the read, so the
        // repository's own record stays as found.
        TAV::ResourceRecord copy = *record;
        return TAV::tcFILE_SYSTEM->readResource(copy) == 1 && copy.size > 0;
    }

    TAV::TC_REPOSITORY repository_;
    fs::path previousDirectory_;
};

TEST_F(ReferencesTest, EveryNamedResourceResolves) {
    int checked = 0;
    for (const auto& [path, text] : bakedDescriptions()) {
        // Every language's strings.xml is skipped, so texts there that end in ".xml" are never
        // taken for names.
        if (path.ends_with("strings.xml"))
            continue;
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(text.c_str())) << path;
        std::vector<std::string> names;
        collectNames(document, names);
        for (const std::string& name : names) {
            EXPECT_TRUE(resolves(name)) << path << " names \"" << name << "\"";
            ++checked;
        }
    }
    // This fails when nothing was checked, e.g. when no description yielded a name.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace game::testing
