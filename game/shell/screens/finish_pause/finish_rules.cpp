// Stars, counters and the step after a won level.
#include "game/shell/screens/finish_pause/finish_rules.h"

#include <vector>

#include "engine/runtime/wide_format.h"

namespace game {

int earnedStars(int errors) {
    if (errors <= 0) {
        return kMaximumStars;
    }
    return errors == 1 ? kMaximumStars - 1 : 1;
}

FinishNextStep finishNextStep(const PackProgress* progress, int32_t levelId) {
    if (progress == nullptr || progress->levels.empty()) {
        return {};
    }
    if (progress->levels.back().id == levelId) {
        return {FinishNext::Packs, -1};
    }
    for (const LevelProgress& level : progress->levels) {
        // A locked next level (an own puzzle that cannot be played) sends
        // the player back to the list, where it says why.
        if (level.id == levelId + 1) {
            return level.lock == 0 ? FinishNextStep{FinishNext::Level, level.id} : FinishNextStep{};
        }
    }
    return {};
}

std::u16string finishNumberText(int value, size_t capacity) {
    if (capacity == 0) {
        return {};
    }
    std::vector<char16_t> buffer(capacity, u'\0');
    TAV::wideFormat(buffer.data(), capacity, u"%i", value);
    return std::u16string(buffer.data());
}

}  // namespace game
