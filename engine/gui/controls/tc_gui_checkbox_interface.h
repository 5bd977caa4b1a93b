// TC_GUI_CHECKBOX_INTERFACE: what both check boxes answer: whether they are
// checked, and setting the state (at once or with the control's animation).
#pragma once

#include "engine/gui/controls/tc_gui_object.h"

namespace TAV {

class TC_GUI_CHECKBOX_INTERFACE : public TC_GUI_OBJECT {
public:
    using TC_GUI_OBJECT::TC_GUI_OBJECT;

    virtual bool isChecked() const = 0;
    virtual void setChecked(bool checked, bool immediate) = 0;
};

}  // namespace TAV
