// GuiPanelBase: the input rules both panels share: hover by hit area, press
// to grab, drag while grabbed (when movable), click on release over it.
#pragma once

#include <memory>

#include "engine/gui/controls/tc_gui_object.h"
#include "engine/gui/controls/tc_hit_area.h"
#include "engine/runtime/ts_point.h"

namespace TAV {

class GuiPanelBase : public TC_GUI_OBJECT {
public:
    using TC_GUI_OBJECT::TC_GUI_OBJECT;

    TS_GUI_EVENT* onRelease() override;
    TS_GUI_EVENT* onPress() override;
    TS_GUI_EVENT* onPointerMove() override;

    int width = 0;
    int height = 0;
    bool movable = true;
    bool hovered = false;
    bool grabbed = false;
    TS_POINT grabOffset;
    std::unique_ptr<TC_CALLBACK> onGrab;
    TC_HIT_AREA hitArea;
    bool built = false;

private:
    TS_GUI_EVENT* followPointer();
};

}  // namespace TAV
