// FormPageItem: the item's controls, its area and its click.
#include "game/shell/screens/common/form_page_item.h"

#include <cstdlib>
#include <string>

#include "engine/gui/controls/tc_gui_form.h"
#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/key_codes.h"
#include "engine/runtime/tc_input.h"
#include "engine/runtime/text_parse.h"
#include "game/shell/screens/window_factory.h"

namespace game {

namespace {

// Pixels, far beyond any screen: the grid lays its pages out from the items'
// sizes, and larger ones would overflow its sums.
constexpr int kLargestItemSide = 4096;

// Zero is accepted, so a "0 0" size gives an item with no pointer area; negative sides or sides
// over kLargestItemSide are refused.
bool withinItemSide(int pixels) {
    return pixels >= 0 && pixels <= kLargestItemSide;
}

}  // namespace

FormPageItem::FormPageItem(pugi::xml_node element, int32_t itemTag) : G_PAGES_ITEM(element, itemTag) {
    TAV::TS_POINT read{};
    // The point is read into a zeroed local first, so an out-of-range value never reaches `size`,
    // which then keeps its zero default and the item has no area.
    TAV::parsePoint(TAV::readText(element.attribute("size")), read);
    if (withinItemSide(read.x) && withinItemSide(read.y)) {
        size = read;
    } else {
        TAV::reportError("Screens: a page item's \"size\" " + std::string(TAV::readText(element.attribute("size"))) +
                         " is not 0 to " + std::to_string(kLargestItemSide) + " pixels a side; the item has no area");
    }
    // Labels are localised once, here at construction; each method below checks `form` for null
    // before using it.
    if (form != nullptr) {
        localiseLabels(*form->root);
    }
}

void FormPageItem::loadResources() {
    if (form != nullptr) {
        form->acquireResources();
    }
    // The flag is set even when there is no form, so it records that loading was asked for, not
    // that any texture was taken.
    resourcesLoaded = true;
}

void FormPageItem::releaseResources() {
    if (form != nullptr) {
        form->releaseResources();
    }
    resourcesLoaded = false;
}

void FormPageItem::draw() {
    if (form != nullptr) {
        form->draw();
    }
}

bool FormPageItem::pointerInside() const {
    // Without an input device there is no pointer position, so nothing counts as inside.
    if (TAV::tcINPUT == nullptr) {
        return false;
    }
    // The area is centred on the item's world position. With size 200x100 and centre (300, 200), a
    // pointer at (390, 240) gives x 90 and y 40; 180 <= 200 and 80 <= 100, so it is inside. Points
    // on the edge count as inside.
    const TAV::TS_VECTOR3 centre = transform.world().position;
    const float x = static_cast<float>(TAV::tcINPUT->position().x) - centre.x;
    const float y = static_cast<float>(TAV::tcINPUT->position().y) - centre.y;
    return 2.0f * std::abs(x) <= static_cast<float>(size.x) && 2.0f * std::abs(y) <= static_cast<float>(size.y);
}

int FormPageItem::onRelease(int key) {
    // Any other key, or a release outside the area, returns 0.
    return key == TAV::kMouseLeft && pointerInside() ? TAV::kItemClicked : 0;
}

TAV::TC_GUI_OBJECT* FormPageItem::control(int id) const {
    return form != nullptr ? form->findById(id) : nullptr;
}

TAV::TC_GUI_WLABEL* FormPageItem::label(int id) const {
    // The cast gives null when the control exists but is not a wide label, so callers cannot tell
    // that case from an absent id.
    return dynamic_cast<TAV::TC_GUI_WLABEL*>(control(id));
}

void FormPageItem::show(int id, bool shown) const {
    if (TAV::TC_GUI_OBJECT* found = control(id)) {
        found->setVisible(shown);
    }
}

void FormPageItem::setLabel(int id, const std::u16string& text) const {
    if (TAV::TC_GUI_WLABEL* found = label(id)) {
        found->text = text;
    }
}

}  // namespace game
