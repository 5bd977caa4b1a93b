// The state line: its JSON form with and without a profile and a level, and
// names that need escaping.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/replay/game_view.h"

namespace replay::testing {
namespace {

// name labels the case, state is the input view, and json is the exact one-line text expected.
struct StateCase {
    const char* name;
    GameStateView state;
    const char* json;
};

class StateLines : public ::testing::TestWithParam<StateCase> {};

// The strings are compared whole, so key order, spacing and number format all count.
TEST_P(StateLines, AreOneLineOfJson) {
    EXPECT_EQ(stateJson(GetParam().state), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Replay, StateLines,
    ::testing::Values(StateCase{"nothing", {}, R"({"windows":[],"profile":null,"level":null})"},
                      StateCase{
                          "a level",
                          {{"GP_Finish", "Fade_Transition"}, ProfileView{"Ada", 15, 3, 4}, LevelView{0, 2, 1, 3, 12.5}},
                          R"({"windows":["GP_Finish","Fade_Transition"],"profile":{"name":"Ada","coins":15,"stars":3,)"
                          R"("hearts":4},"level":{"pack":0,"level":2,"errors":1,"hints":3,"elapsed":12.500}})"},
                      StateCase{"a name to escape",
                                {{}, ProfileView{"\"Jo\"\\\n\xC3\xA9", 0, 0, 0}, std::nullopt},
                                R"({"windows":[],"profile":{"name":"\"Jo\"\\\u000a)"
                                "\xC3\xA9"
                                R"(","coins":0,"stars":0,"hearts":0},"level":null})"}),
    [](const ::testing::TestParamInfo<StateCase>& caseInfo) {
        // Test names may not hold spaces, so each space becomes an underscore; "a level" becomes
        // "a_level".
        std::string name = caseInfo.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace replay::testing
