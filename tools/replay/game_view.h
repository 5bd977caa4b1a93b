// What a script reads of the running game by name: a control's place, a
// window's paged grid, and the state line (open windows, the profile, the
// level being played) that the "state" command prints as JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/ts_point.h"

namespace replay {

struct ControlView {
    TAV::TS_POINT centre;
    bool shown = true;
    bool enabled = true;
};

struct PagedGridView {
    int itemCount = 0;
    int perPage = 0;
    int currentPage = 0;
    // A page is sliding in: items and page buttons are not where they rest.
    bool turning = false;
    // The window's own previous and next page buttons.
    int previousId = 0;
    int nextId = 0;
};

struct ProfileView {
    std::string name;  // UTF-8
    int64_t coins = 0;
    int64_t stars = 0;
    int64_t hearts = 0;
};

struct LevelView {
    int pack = 0;
    int level = 0;
    int errors = 0;
    int hints = 0;  // hints used in this level
    double elapsed = 0.0;
};

struct GameStateView {
    std::vector<std::string> windows;  // topmost first
    std::optional<ProfileView> profile;
    std::optional<LevelView> level;
};

// One line of JSON, e.g. {"windows":["Levels"],"profile":{"name":"Ada",
// "coins":0,"stars":0,"hearts":5},"level":null}.
std::string stateJson(const GameStateView& state);

}  // namespace replay
