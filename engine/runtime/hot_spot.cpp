// Hot-spot names as the data files spell them.
#include "engine/runtime/hot_spot.h"

#include <array>

namespace TAV {
namespace {

// Indexed by hot-spot value.
constexpr std::array<std::string_view, kHotSpotCount> kHotSpotNames = {"HS_UL", "HS_MU", "HS_UR", "HS_ML", "HS_MID",
                                                                       "HS_MR", "HS_DL", "HS_MD", "HS_DR"};

}  // namespace

int parseHotSpot(std::string_view name) {
    for (int hotSpot = 0; hotSpot < kHotSpotCount; ++hotSpot) {
        if (kHotSpotNames[hotSpot] == name) {
            return hotSpot;
        }
    }
    return kHotSpotCenter;
}

}  // namespace TAV
