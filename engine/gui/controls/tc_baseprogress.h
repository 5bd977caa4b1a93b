// TC_BASEPROGRESS: what both progress displays share: the value fields the
// owner sets and the one-shot "filled" hook that re-arms when the bar is no
// longer full.
#pragma once

#include <memory>

#include "engine/gui/controls/tc_gui_object.h"

namespace TAV {

class TC_BASEPROGRESS : public TC_GUI_OBJECT {
public:
    using TC_GUI_OBJECT::TC_GUI_OBJECT;

    // Shows the fraction; fires onFilled once per time the bar becomes full.
    virtual void refresh() = 0;

    bool full = false;
    float minimum = 0.0f;
    float maximum = 100.0f;
    float value = 0.0f;
    float fraction = 0.0f;
    std::unique_ptr<TC_CALLBACK> onFilled;
    bool filledArmed = true;

protected:
    void checkFilled();
};

}  // namespace TAV
