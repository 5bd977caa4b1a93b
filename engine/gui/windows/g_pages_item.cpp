// G_PAGES_ITEM: construction with its optional control tree and the item
// messages the grid sends.
#include "engine/gui/windows/g_pages_item.h"

#include "engine/resources/xml_values.h"

namespace TAV {

G_PAGES_ITEM::G_PAGES_ITEM(pugi::xml_node element, int32_t itemTag) {
    // The tag is set before the GUI check, so items without a control tree still carry it.
    tag = itemTag;
    const pugi::xml_node gui = childByName(element, "GUI");
    if (gui.empty()) {
        return;
    }
    form = std::make_unique<TC_GUI_FORM>();
    // The form's root is parented to the item's transform before it is built, so every later
    // position message moves the controls with the item.
    form->root->transform.parent = &transform;
    form->build(gui);
}

// The base press, release and move handlers answer 0 (nothing happened). A derived item answers
// kItemClicked from onRelease to report a click.
int G_PAGES_ITEM::onRelease(int) {
    return 0;
}

int G_PAGES_ITEM::onPress(int) {
    return 0;
}

int G_PAGES_ITEM::onPointerMove() {
    return 0;
}

// The fourth integer is unused. Codes not listed, kItemMessageLayoutNote among them, answer 0.
int G_PAGES_ITEM::message(int code, int a, int b, int, void* data) {
    switch (code) {
        case kMessageUpdate:
            // Items never leave the grid's list by themselves.
            update();
            return kBotKeep;
        case kMessageDraw:
            draw();
            return 0;
        case kItemMessageSetPosition:
            // a and b arrive as whole pixels and are converted to the transform's floats.
            transform.setPosition(static_cast<float>(a), static_cast<float>(b));
            return 1;
        case kItemMessageGetWidth:
            return getWidth();
        case kItemMessageGetHeight:
            return getHeight();
        case kItemMessageSetParent:
            // data must point at a TS_TRANSFORM; it becomes the parent the item's position is
            // relative to.
            transform.parent = static_cast<TS_TRANSFORM*>(data);
            return 1;
        case kItemMessagePress:
            return onPress(a);
        case kItemMessageRelease:
            return onRelease(a);
        case kItemMessagePointerMove:
            return onPointerMove();
        case kItemMessageLoadResources:
            loadResources();
            return 1;
        case kItemMessageReleaseResources:
            releaseResources();
            return 1;
        case kItemMessagePagesEvent:
            onPagesEvent();
            return 1;
        default:
            return 0;
    }
}

}  // namespace TAV
