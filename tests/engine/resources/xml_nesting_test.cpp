// Descriptions nested deeper than readers may recurse: the repository refuses
// them by name instead of handing a reader a tree that would overflow its
// stack, and the measure itself never recurses.
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "engine/resources/xml_document.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/resources/resource_fixture.h"

namespace TAV::testing {
namespace {

// Opens depth elements, then closes them all: a depth of 3 gives "<e><e><e></e></e></e>".
std::string nestedElements(int depth) {
    std::string text;
    for (int level = 0; level < depth; ++level) {
        text += "<e>";
    }
    for (int level = 0; level < depth; ++level) {
        text += "</e>";
    }
    return text;
}

struct NestingCase {
    const char* name;
    int depth;
    bool accepted;
};

// Each parameter writes its own file, so every case lists and loads independently.
class XmlNestingTest : public ResourceTest, public ::testing::WithParamInterface<NestingCase> {};

TEST_P(XmlNestingTest, RepositoryRefusesTooDeepDocumentsByName) {
    const NestingCase& c = GetParam();
    writeFile(std::string("data/") + c.name, nestedElements(c.depth));
    ASSERT_EQ(repository.loadRepository("data"), 1);
    // Cleared after loading so the checks below see only the get.
    lastError.clear();
    pugi::xml_document* document = repository.getXmlDocument(c.name);
    EXPECT_EQ(document != nullptr, c.accepted);
    if (document != nullptr) {
        repository.releaseObject(document);
    } else {
        EXPECT_TRUE(lastError.startsWith("XML: ")) << lastError;
        EXPECT_NE(lastError.find(c.name), std::string::npos) << lastError;
    }
}

// The limit itself is accepted and one level more is refused; 13000 levels must be refused without
// overflowing.
INSTANTIATE_TEST_SUITE_P(Depths, XmlNestingTest,
                         ::testing::Values(NestingCase{"shallow.xml", 12, true},
                                           NestingCase{"at_limit.xml", kMaxElementNesting, true},
                                           NestingCase{"one_over.xml", kMaxElementNesting + 1, false},
                                           NestingCase{"hostile.xml", 13000, false}));

// Counting from the document, a, c, d and e are four levels, so the document nests deeper than 3
// but not 4. b has no children, and c holds d and e, two levels. f follows the deepest branch, so
// the measure must climb back up to reach it.
TEST(XmlNesting, MeasureFollowsSiblingsAndComesBackUp) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<a><b/><c><d><e/></d></c><f/></a>"));
    EXPECT_FALSE(nestsDeeperThan(document, 4));
    EXPECT_TRUE(nestsDeeperThan(document, 3));
    EXPECT_FALSE(nestsDeeperThan(document.child("a").child("b"), 0));
    EXPECT_TRUE(nestsDeeperThan(document.child("a").child("c"), 1));
}

}  // namespace
}  // namespace TAV::testing
