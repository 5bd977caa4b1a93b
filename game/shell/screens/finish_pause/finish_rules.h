// What the level-finish window shows and where "next" leads: the stars a
// result earns, the counters as their labels hold them, and the step after
// a won level, all without the window.
#pragma once

#include <cstdint>
#include <string>

#include "game/puzzle/records/pack_progress.h"

namespace game {

inline constexpr int kMaximumStars = 3;

// 3 stars without errors, 2 with one, 1 otherwise.
int earnedStars(int errors);

// Where "next" goes after the level `levelId` of the pack.
enum class FinishNext { Packs, Level, Levels };

struct FinishNextStep {
    FinishNext where = FinishNext::Levels;
    int32_t levelId = -1;
};

// The last level of the pack leads back to the pack pages; otherwise the
// level whose id follows. When no such level exists (ids with gaps, or a
// level the progress does not know) or it is locked, back to the level list.
FinishNextStep finishNextStep(const PackProgress* progress, int32_t levelId);

// Wide label capacities, terminator included: hints and errors show one
// character, coins four, the score six.
inline constexpr size_t kFinishHintsCapacity = 2;
inline constexpr size_t kFinishErrorsCapacity = 2;
inline constexpr size_t kFinishCoinsCapacity = 5;
inline constexpr size_t kFinishScoreCapacity = 7;
inline constexpr size_t kFinishLevelCapacity = 512;

// A number as "%i" cut to what fits the capacity.
std::u16string finishNumberText(int value, size_t capacity);

}  // namespace game
