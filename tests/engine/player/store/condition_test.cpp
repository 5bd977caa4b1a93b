// Trophy conditions: reading, the comparison table, the quotient rule of
// "==" and ">=", and the zero threshold.
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "engine/player/g_condition.h"

namespace TAV::testing {
namespace {

// The checks use EXPECT rather than ASSERT because ASSERT needs a void function and this helper
// returns a value. After a failed parse or read the test is still marked failed, and whatever
// condition was built comes back anyway.
gCondition conditionFrom(const std::string& xml) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str()));
    gCondition condition;
    EXPECT_TRUE(condition.readXml(document.document_element())) << xml;
    return condition;
}

// The name is always "v", which is the name the i, u, f and b helpers give their measurements, so
// every table row reaches the comparison itself. For example, ("int", ">=", "10") yields
// <condition name="v" value_type="int" value="10" operator=">="/>.
gCondition makeCondition(const char* type, const char* operatorText, const char* threshold) {
    return conditionFrom(std::string("<condition name=\"v\" value_type=\"") + type + "\" value=\"" + threshold +
                         "\" operator=\"" + operatorText + "\"/>");
}

// Each row pairs a condition, written as three attribute strings, with a measurement. expected is
// the double that evaluate must return.
struct OperatorCase {
    const char* type;
    const char* operatorText;
    const char* threshold;
    gCondition measured;
    double expected;
};

// gtest calls this overload to name a failing row in its output, so the row is printed as readable
// text rather than as raw bytes.
void PrintTo(const OperatorCase& c, std::ostream* out) {
    *out << c.type << " " << c.operatorText << " " << c.threshold << " -> " << c.expected;
}

// Each of these four helpers wraps one typed measurement factory under the name "v", which keeps
// the table rows short.
gCondition i(int32_t value) {
    return gCondition::measuredInt("v", value);
}
gCondition u(uint32_t value) {
    return gCondition::measuredUint("v", value);
}
gCondition f(float value) {
    return gCondition::measuredFloat("v", value);
}
gCondition b(bool value) {
    return gCondition::measuredBool("v", value);
}

class ConditionOperatorTest : public ::testing::TestWithParam<OperatorCase> {};

// evaluate returns a double, not a bool. Plain comparisons give 1 or 0, while ">=" and "==" can
// give other numbers.
TEST_P(ConditionOperatorTest, EvaluatesToTheExpectedNumber) {
    const OperatorCase& c = GetParam();
    EXPECT_DOUBLE_EQ(makeCondition(c.type, c.operatorText, c.threshold).evaluate(c.measured), c.expected)
        << c.type << " " << c.operatorText << " " << c.threshold;
}

// For ">", "<", "!=" and "<=" the result is 1 when the comparison holds and 0 otherwise, so int >
// 10 gives 1 at 11 and 0 at 10. The uint row uses a threshold above the int32 range, and the bool
// rows order false below true.
INSTANTIATE_TEST_SUITE_P(
    PlainComparisons, ConditionOperatorTest,
    ::testing::Values(OperatorCase{"int", ">", "10", i(11), 1}, OperatorCase{"int", ">", "10", i(10), 0},
                      OperatorCase{"int", "<", "10", i(9), 1}, OperatorCase{"int", "<", "10", i(10), 0},
                      OperatorCase{"int", "!=", "10", i(9), 1}, OperatorCase{"int", "!=", "10", i(10), 0},
                      OperatorCase{"int", "<=", "10", i(10), 1}, OperatorCase{"int", "<=", "10", i(11), 0},
                      OperatorCase{"int", ">", "-1", i(0), 1},
                      OperatorCase{"uint", ">", "4000000000", u(4000000001u), 1},
                      OperatorCase{"float", "<", "60.5", f(60.25f), 1}, OperatorCase{"float", "<", "60.5", f(60.5f), 0},
                      OperatorCase{"bool", "!=", "true", b(false), 1}, OperatorCase{"bool", ">", "false", b(true), 1}));

INSTANTIATE_TEST_SUITE_P(
    QuotientRule, ConditionOperatorTest,
    ::testing::Values(OperatorCase{"int", ">=", "10", i(9), 0}, OperatorCase{"int", ">=", "10", i(10), 1},
                      OperatorCase{"int", ">=", "10", i(25), 2}, OperatorCase{"int", "==", "10", i(25), 2},
                      OperatorCase{"int", "==", "10", i(-25), -2}, OperatorCase{"uint", ">=", "3", u(7), 2},
                      OperatorCase{"float", ">=", "1", f(0.5f), 0.5}, OperatorCase{"float", "==", "0.5", f(1.0f), 2},
                      OperatorCase{"bool", "==", "true", b(false), 0}, OperatorCase{"bool", "==", "true", b(true), 1},
                      OperatorCase{"bool", ">=", "false", b(false), 1}, OperatorCase{"int", "=>", "10", i(10), 1},
                      OperatorCase{"int", "", "10", i(20), 2},
                      // Wide arithmetic: the lowest int over -1 does not overflow.
                      OperatorCase{"int", ">=", "-1", i(std::numeric_limits<int32_t>::min()), 2147483648.0}));

// A zero threshold yields no quotient. Here both ">=" and "==" give 1 for a measurement of zero or
// more and 0 for a negative one, so "==" 0 at 5 gives 1 and at -0.5 gives 0.
INSTANTIATE_TEST_SUITE_P(
    ZeroThreshold, ConditionOperatorTest,
    ::testing::Values(OperatorCase{"int", ">=", "0", i(0), 1}, OperatorCase{"int", "==", "0", i(5), 1},
                      OperatorCase{"int", ">=", "0", i(-1), 0}, OperatorCase{"uint", ">=", "0", u(0), 1},
                      OperatorCase{"float", ">=", "0", f(0.0f), 1}, OperatorCase{"float", "==", "0", f(-0.5f), 0}));

// Names compare case-sensitively, so "V" scores 0. A matching "v" scores 5/1 = 5.
TEST(ConditionTest, NamesMustMatchExactly) {
    const gCondition condition = makeCondition("int", ">=", "1");
    EXPECT_DOUBLE_EQ(condition.evaluate(gCondition::measuredInt("V", 5)), 0);
    EXPECT_DOUBLE_EQ(condition.evaluate(gCondition::measuredInt("v", 5)), 5);
}

// 5.0 would pass ">= 1", but an int condition does not read a float measurement, so the result is
// 0.
TEST(ConditionTest, ComparesOnlyTheFieldOfItsOwnType) {
    EXPECT_DOUBLE_EQ(makeCondition("int", ">=", "1").evaluate(gCondition::measuredFloat("v", 5.0f)), 0);
}

// The name attribute is optional. A uint value of "-1" wraps to 4294967295. An unknown value_type
// such as "double" falls back to bool, and "yes" then reads as true.
TEST(ConditionTest, ReadsTypesAndDefaults) {
    const gCondition uintCondition = conditionFrom(R"(<c value_type="uint" value="-1" operator="<"/>)");
    EXPECT_EQ(uintCondition.name, "");
    EXPECT_EQ(uintCondition.valueType, kValueUint);
    EXPECT_EQ(uintCondition.uintValue, 4294967295u);
    EXPECT_EQ(uintCondition.operatorType, kOperatorLess);

    const gCondition unknownType = conditionFrom(R"(<c name="x" value_type="double" value="yes" operator="=="/>)");
    EXPECT_EQ(unknownType.valueType, kValueBool);
    EXPECT_TRUE(unknownType.boolValue);
    EXPECT_EQ(unknownType.operatorType, kOperatorEqual);
}

// Each string drops exactly one of value_type, value and operator, and each must make readXml
// return false. name is not among the required attributes.
TEST(ConditionTest, RefusesAConditionMissingARequiredAttribute) {
    for (const char* xml : {R"(<c value="1" operator=">="/>)", R"(<c value_type="int" operator=">="/>)",
                            R"(<c value_type="int" value="1"/>)"}) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(xml));
        gCondition condition;
        EXPECT_FALSE(condition.readXml(document.document_element())) << xml;
    }
}

}  // namespace
}  // namespace TAV::testing
