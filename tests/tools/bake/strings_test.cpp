// The string workbooks: each language folder's "strings.xml" reads with the
// engine's localisation table, and every language has exactly English's keys.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <string>

#include "engine/resources/localisation_table.h"
#include "tests/tools/bake/baked_content.h"

namespace game::testing {
namespace {

// Loads each language's workbook into a TAV::LocalisationTable and compares its set of keys with
// English's. keysOf parses the text, requires load to return 1, and collects every entry's key. It
// fails on a repeated key or on an entry whose value is still kNotLoaded. It uses EXPECT, so after
// a failure the test still compares whatever keys were read.
std::set<std::string> keysOf(const std::string& workbook, TAV::LocalisationTable& table) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(workbook.c_str()));
    EXPECT_EQ(table.load(document), 1);
    std::set<std::string> keys;
    for (const TAV::LocalisationTable::Entry& entry : table.entries()) {
        EXPECT_TRUE(keys.insert(entry.key).second) << "key \"" << entry.key << "\" twice";
        EXPECT_NE(entry.value, TAV::LocalisationTable::kNotLoaded) << entry.key;
    }
    return keys;
}

TEST(StringsTest, EveryLanguageHasTheKeysOfEnglish) {
    const auto descriptions = bakedDescriptions();
    TAV::LocalisationTable english;
    // English is counted again in the loop below, so the check for at least two languages needs
    // one language besides English.
    const std::set<std::string> englishKeys = keysOf(descriptions.at("data/en/strings.xml"), english);
    EXPECT_EQ(english.text("window_title"), "Picture Cross");
    int languages = 0;
    for (const auto& [path, text] : descriptions) {
        // Only files under "data/" whose names end exactly in "/strings.xml" count, e.g.
        // "data/de/strings.xml".
        if (!path.starts_with("data/") || !path.ends_with("/strings.xml"))
            continue;
        TAV::LocalisationTable table;
        EXPECT_EQ(keysOf(text, table), englishKeys) << path;
        ++languages;
    }
    EXPECT_GE(languages, 2);
}

TEST(StringsTest, TextsKeepTheirCharactersAndLineBreaks) {
    TAV::LocalisationTable german;
    keysOf(bakedDescriptions().at("data/de/strings.xml"), german);
    // This checks that a non-ASCII character survives loading and that "help_rules" keeps at least
    // one line break.
    EXPECT_EQ(german.text("btn_back"), "Zurück");
    EXPECT_NE(german.text("help_rules").find('\n'), std::string::npos);
}

}  // namespace
}  // namespace game::testing
