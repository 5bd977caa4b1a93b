// The required-attributes check: the first missing name in the order asked,
// an empty value counting as present, and an absent element lacking all.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

#include "engine/resources/required_attributes.h"

namespace TAV::testing {
namespace {

constexpr const char* kNames[] = {"id", "key", "price"};

struct MissingCase {
    const char* xml;
    const char* missing;  // null: none
};

TEST(RequiredAttributesTest, NamesTheFirstMissingAttributeInTheOrderAsked) {
    const MissingCase cases[] = {
        {R"(<pack id="1" key="a" price="5"/>)", nullptr},
        {R"(<pack price="5" key="a" id="1" extra="x"/>)", nullptr},
        {R"(<pack id="" key="" price=""/>)", nullptr},
        {R"(<pack id="1" price="5"/>)", "key"},
        {R"(<pack price="5"/>)", "id"},
        {R"(<pack ID="1" key="a" price="5"/>)", "id"},
        {R"(<pack/>)", "id"},
    };
    for (const MissingCase& item : cases) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(item.xml)) << item.xml;
        const char* missing = firstMissingAttribute(document.first_child(), kNames);
        EXPECT_EQ(missing == nullptr ? std::string("none") : std::string(missing),
                  item.missing == nullptr ? std::string("none") : std::string(item.missing))
            << item.xml;
    }
}

TEST(RequiredAttributesTest, AnAbsentElementLacksTheFirstName) {
    EXPECT_STREQ(firstMissingAttribute(pugi::xml_node(), kNames), "id");
}

}  // namespace
}  // namespace TAV::testing
