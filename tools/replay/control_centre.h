// Where a control takes a click: the centre of its hit area on screen, as
// the control itself tests the pointer.
#pragma once

#include "engine/gui/controls/tc_gui_object.h"
#include "engine/runtime/ts_point.h"

namespace replay {

TAV::TS_POINT controlCentre(const TAV::TC_GUI_OBJECT& control);

}  // namespace replay
