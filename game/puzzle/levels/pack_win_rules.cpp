// Win rules over the pack descriptions.
#include "game/puzzle/levels/pack_win_rules.h"

namespace game {

WinRules PackWinRules(const PackDescriptionList& descriptions, bool packLogicStars, bool freeEdition) {
    WinRules rules;
    rules.packLogicStars = packLogicStars;
    rules.freeEdition = freeEdition;
    // The lambda captures `descriptions` by reference and searches it on every call, so a pack id
    // that has no description gives no star count instead of an error.
    rules.starsToPass = [&descriptions](uint32_t packId) -> std::optional<int> {
        const PackDescription* pack = FindPackDescription(descriptions, static_cast<int>(packId));
        if (pack == nullptr) {
            return std::nullopt;
        }
        return pack->starsToPass;
    };
    return rules;
}

}  // namespace game
