// The centre of a control's hit area. Controls keep their hit areas in
// members of their own classes, so each kind that takes clicks is looked
// up; a control without one answers with its own position.
#include "tools/replay/control_centre.h"

#include <cmath>
#include <optional>

#include "engine/gui/controls/gui_panel_base.h"
#include "engine/gui/controls/gui_quad_control.h"
#include "engine/gui/controls/tc_gui_checkbox_interface.h"
#include "engine/gui/controls/tc_gui_checkbox_ios.h"
#include "engine/gui/controls/tc_gui_linebox.h"
#include "engine/gui/controls/tc_gui_listbox.h"
#include "engine/runtime/geometry.h"

namespace replay {

namespace {

using TAV::TC_GUI_OBJECT;
using TAV::TC_HIT_AREA;

TAV::TS_POINT pixelOf(float x, float y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// A quad control tests the pointer against its quad, in the frame of the
// mesh's own transform (which carries the hot spot).
template <class Base>
std::optional<TC_HIT_AREA> quadArea(const TC_GUI_OBJECT& control) {
    const auto* quad = dynamic_cast<const TAV::GuiQuadControl<Base>*>(&control);
    if (quad == nullptr || quad->mesh == nullptr) {
        return std::nullopt;
    }
    return TAV::quadHitArea(*quad->mesh);
}

std::optional<TC_HIT_AREA> hitAreaOf(const TC_GUI_OBJECT& control) {
    if (auto area = quadArea<TC_GUI_OBJECT>(control)) {
        return area;
    }
    if (auto area = quadArea<TAV::TC_GUI_CHECKBOX_INTERFACE>(control)) {
        return area;
    }
    if (auto area = quadArea<TAV::GuiPanelBase>(control)) {
        return area;
    }
    if (const auto* lineBox = dynamic_cast<const TAV::TC_GUI_LINEBOX*>(&control)) {
        return lineBox->typingArea;
    }
    if (const auto* listBox = dynamic_cast<const TAV::TC_GUI_LISTBOX*>(&control)) {
        return listBox->hitArea;
    }
    if (const auto* toggle = dynamic_cast<const TAV::TC_GUI_CHECKBOX_IOS*>(&control)) {
        return toggle->hitArea;
    }
    return std::nullopt;
}

// A circle is centred on its transform's position; a rectangle spans its
// transform's own frame from (0, 0), moved by the pivot, scaled and turned.
TAV::TS_POINT areaCentre(const TC_HIT_AREA& area) {
    const TAV::TS_TRANSFORM world = area.transform->world();
    if (area.shape != TAV::kHitRectangle) {
        return pixelOf(world.position.x, world.position.y);
    }
    float dx = (area.firstSize / 2 - world.pivot.x) * world.scale.x;
    float dy = (area.secondSize / 2 - world.pivot.y) * world.scale.y;
    TAV::rotatePoint(dx, dy, 0.0f, 0.0f, world.rotation.z);
    return pixelOf(world.position.x + dx, world.position.y + dy);
}

}  // namespace

TAV::TS_POINT controlCentre(const TC_GUI_OBJECT& control) {
    const std::optional<TC_HIT_AREA> area = hitAreaOf(control);
    if (area && area->transform != nullptr) {
        return areaCentre(*area);
    }
    const TAV::TS_TRANSFORM world = control.transform.world();
    return pixelOf(world.position.x, world.position.y);
}

}  // namespace replay
