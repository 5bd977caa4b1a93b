// GuiPanelBase: hover, grab, drag and release of the panels.
#include "engine/gui/controls/gui_panel_base.h"

#include "engine/gui/controls/gui_texture.h"

namespace TAV {

TS_GUI_EVENT* GuiPanelBase::onPointerMove() {
    if (!built) {
        return nullptr;
    }
    TS_GUI_EVENT* result = nullptr;
    const bool inside = hitArea.contains(pointerX, pointerY);
    // Hover is edge-triggered: the enter or leave hook and event fire only when containment
    // changes, not on every move.
    if (inside != hovered) {
        hovered = inside;
        fireHook(inside ? onEnter : onLeave);
        result = emit(inside ? kGuiEventEntered : kGuiEventLeft);
    }
    // While a grab drags the panel, the drag event replaces any hover event as the returned
    // answer.
    if (grabbed && movable) {
        result = followPointer();
    }
    return result;
}

TS_GUI_EVENT* GuiPanelBase::followPointer() {
    // The offset from onPress keeps the grabbed point under the pointer. Example: panel at (100,
    // 50) grabbed at (110, 60) gives offset (10, 10), so pointer (200, 80) sets position (190,
    // 70).
    setPosition(pointerX - static_cast<float>(grabOffset.x), pointerY - static_cast<float>(grabOffset.y), 0.0f);
    fireHook(onGrab);
    return emit(kGuiEventDragged);
}

TS_GUI_EVENT* GuiPanelBase::onPress() {
    if (!built || !leftButtonPressed()) {
        return nullptr;
    }
    // A press outside clears active, so a later release over the panel does not count as a click.
    if (!hovered) {
        active = false;
        return nullptr;
    }
    const TS_TRANSFORM world = transform.world();
    grabOffset = {static_cast<int>(pointerX) - static_cast<int>(world.position.x),
                  static_cast<int>(pointerY) - static_cast<int>(world.position.y)};
    grabbed = true;
    active = true;
    fireHook(onDown);
    return emit(kGuiEventPressed);
}

TS_GUI_EVENT* GuiPanelBase::onRelease() {
    if (!built || !hovered || !active || !leftButtonReleased()) {
        return nullptr;
    }
    // Release over the panel ends the drag and reports the click.
    grabbed = false;
    fireHook(onUp);
    return emit(kGuiEventClicked);
}

}  // namespace TAV
