// The scalar conversions and node access every description reader shares.
#include <cmath>
#include <cstdint>
#include <locale>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/resources/xml_values.h"

namespace TAV::testing {
namespace {

struct IntCase {
    const char* text;
    int expected;
};

// Skips leading whitespace and reads one optional sign, then decimal digits until the first
// non-digit. There is no hex, and a blank after the sign gives 0. Values saturate: "99999999999"
// gives 2147483647 and its negative gives INT32_MIN.
TEST(XmlValuesTest, IntReadsLeadingDecimalDigits) {
    const IntCase cases[] = {
        {"12", 12},
        {"12px", 12},
        {"px", 0},
        {"0x10", 0},
        {"", 0},
        {"  -7", -7},
        {"\t+8", 8},
        {"- 3", 0},
        {"+-3", 0},
        {"007", 7},
        {"3.9", 3},
        {"1e3", 1},
        {"2147483647", 2147483647},
        {"99999999999", 2147483647},
        {"-99999999999", INT32_MIN},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(parseInt(c.text), c.expected) << '"' << c.text << '"';
    }
}

// A leading minus wraps, so "-1" gives 4294967295 and "-2" gives 4294967294. A value past the
// range saturates, so "4294967296" also gives 4294967295.
TEST(XmlValuesTest, UnsignedWrapsALeadingMinus) {
    const struct {
        const char* text;
        uint32_t expected;
    } cases[] = {
        {"-1", 4294967295u},
        {"4294967295", 4294967295u},
        {"4294967296", 4294967295u},
        {"-2", 4294967294u},
        {"16px", 16u},
        {"abc", 0u},
        {" 42", 42u},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseUnsigned(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Only a point separates decimals, so "1,5" stops at the comma and gives 1. Exponents are read,
// but overflow such as "1e999", the words inf and nan, and hex all give 0.
TEST(XmlValuesTest, FloatUsesAPointWhateverTheLocale) {
    const struct {
        const char* text;
        float expected;
    } cases[] = {
        {"1e-3", 0.001f}, {"1,5", 1.0f}, {"1.5", 1.5f},   {" -2.25", -2.25f}, {"+0.5", 0.5f},
        {".5", 0.5f},     {"3.", 3.0f},  {"12px", 12.0f}, {"px", 0.0f},       {"", 0.0f},
        {"0x10", 0.0f},   {"+-1", 0.0f}, {"1e999", 0.0f}, {"inf", 0.0f},      {"nan", 0.0f},
    };
    // A comma locale must not change anything: the conversion is our own.
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        // Not installed on every machine; the point-decimal cases still hold.
    }
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(parseFloat(c.text), c.expected) << '"' << c.text << '"';
    }
    // Runs whether or not the German locale was set; failed EXPECTs do not return early, so the
    // locale is always restored.
    std::locale::global(std::locale::classic());
}

// True when the first character is 1, y or t in either case, so "10" is true. A leading blank, as
// in " yes", makes it false, and so does "on".
TEST(XmlValuesTest, BoolLooksAtTheFirstCharacterOnly) {
    for (const char* yes : {"1", "yes", "True", "t", "Y", "10"}) {
        EXPECT_TRUE(parseBool(yes)) << yes;
    }
    for (const char* no : {"no", "0", "", "false", " yes", "on"}) {
        EXPECT_FALSE(parseBool(no)) << no;
    }
}

class XmlNodeAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Holds both FILE and file to check case-sensitive lookup, padded digits in SIZE, and
        // CDATA in NOTE.
        ASSERT_TRUE(
            document.load_string("<SPRITE count='12px' scale='1e-3' flag='no' big='-1' empty=''>"
                                 "<FILE>gui.png</FILE><file>lower.png</file><SIZE>  40 </SIZE>"
                                 "<VISIBLE>yes</VISIBLE><ALPHA>0.5</ALPHA><NOTE><![CDATA[a < b]]></NOTE><BARE/>"
                                 "</SPRITE>"));
        root = document.document_element();
    }
    pugi::xml_document document;
    pugi::xml_node root;
};

TEST_F(XmlNodeAccessTest, AttributesReadTheirValueOrTheDefault) {
    EXPECT_EQ(readInt(root.attribute("count"), 5), 12);
    EXPECT_EQ(readInt(root.attribute("missing"), 5), 5);
    // A present but empty attribute reads as 0, not as the default.
    EXPECT_EQ(readInt(root.attribute("empty"), 5), 0);
    EXPECT_FLOAT_EQ(readFloat(root.attribute("scale"), 2.0f), 0.001f);
    EXPECT_FLOAT_EQ(readFloat(root.attribute("missing"), 2.0f), 2.0f);
    EXPECT_FALSE(readBool(root.attribute("flag"), true));
    EXPECT_TRUE(readBool(root.attribute("missing"), true));
    EXPECT_EQ(readUnsigned(root.attribute("big"), 7u), 4294967295u);
    EXPECT_EQ(readUnsigned(root.attribute("missing"), 7u), 7u);
    // A missing attribute gives an empty view whose data pointer is not null.
    ASSERT_NE(readText(root.attribute("missing")).data(), nullptr);
    EXPECT_EQ(readText(root.attribute("missing")), "");
}

TEST_F(XmlNodeAccessTest, ElementsReadTheirTextOrTheDefault) {
    // Lookup is case-sensitive: FILE and file are different children.
    EXPECT_EQ(elementText(childByName(root, "FILE")), "gui.png");
    EXPECT_EQ(elementText(childByName(root, "file")), "lower.png");
    EXPECT_EQ(elementText(childByName(root, "NOTE")), "a < b");
    EXPECT_EQ(elementText(childByName(root, "BARE")), "");
    EXPECT_EQ(elementText(childByName(root, "MISSING")), "");
    // The padding around 40 is skipped by the same leading-whitespace rule as parseInt.
    EXPECT_EQ(readInt(childByName(root, "SIZE"), 1), 40);
    EXPECT_EQ(readInt(childByName(root, "MISSING"), 1), 1);
    EXPECT_TRUE(readBool(childByName(root, "VISIBLE"), false));
    EXPECT_FLOAT_EQ(readFloat(childByName(root, "ALPHA"), 1.0f), 0.5f);
    EXPECT_EQ(readUnsigned(childByName(root, "MISSING"), 9u), 9u);
    // A missing child of a missing child is still just empty.
    EXPECT_FALSE(childByName(childByName(root, "MISSING"), "FILE"));
}

}  // namespace
}  // namespace TAV::testing
