// Setting the value controls of a window for picture-cross-view, so that a
// picture shows their fill and not only their empty track.
#include "engine/gui/controls/tc_baseprogress.h"
#include "engine/gui/controls/tc_gui_simple_slider.h"
#include "tools/view/view_window.h"

namespace view {

namespace {

using namespace TAV;

void showFractionBelow(TC_GUI_OBJECT& control, float fraction) {
    for (const std::unique_ptr<TC_GUI_OBJECT>& child : control.children) {
        if (auto* bar = dynamic_cast<TC_BASEPROGRESS*>(child.get())) {
            bar->fraction = fraction;
            bar->refresh();
        } else if (auto* slider = dynamic_cast<TC_GUI_SIMPLE_SLIDER*>(child.get())) {
            slider->setValue(fraction);
        }
        showFractionBelow(*child, fraction);
    }
}

}  // namespace

void showFraction(G_WINDOW& window, float fraction) {
    showFractionBelow(*window.form.root, fraction);
}

}  // namespace view
