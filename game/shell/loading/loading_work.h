// The loading worker's function: builds the game's world in steps and
// reports its progress to the loading screen.
#pragma once

namespace TAV {
class TC_LOADER;
}

namespace game {

inline constexpr int kLoadingFailed = -112;

// 1, or kLoadingFailed when a required step failed; always ends at 100 percent.
int loadGameWorld(TAV::TC_LOADER* loader);

}  // namespace game
