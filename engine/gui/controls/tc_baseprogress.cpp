// TC_BASEPROGRESS: the filled hook's arming.
#include "engine/gui/controls/tc_baseprogress.h"

namespace TAV {

void TC_BASEPROGRESS::checkFilled() {
    if (!full) {
        filledArmed = true;
        return;
    }
    if (filledArmed) {
        filledArmed = false;
        fireHook(onFilled);
    }
}

}  // namespace TAV
