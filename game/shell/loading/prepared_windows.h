// The windows whose resources are loaded ahead at the end of loading (so the
// first screens open without a pause) and unloaded first at shutdown.
#pragma once

#include <array>

namespace game {

inline constexpr std::array kPreparedWindows{"Title", "Title_Top",  "Options", "Confirm_Exit", "Players",
                                             "Packs", "Packs_Menu", "Trophy",  "Levels"};

}  // namespace game
