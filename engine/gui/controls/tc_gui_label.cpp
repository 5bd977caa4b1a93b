// TC_GUI_LABEL: text at the label's world position.
#include "engine/gui/controls/tc_gui_label.h"

#include "engine/resources/tc_repository.h"

namespace TAV {

TC_GUI_LABEL::TC_GUI_LABEL(int controlId, pugi::xml_node fontElement, TC_TEXTURE* pageTexture, std::string labelText)
    : TC_GUI_OBJECT(controlId), text(std::move(labelText)), pageTexture_(pageTexture) {
    kind = kGuiKindLabel;
    // The font is created once, here, on the given page texture with kFontBufferCapacity.
    font.create(fontElement, pageTexture, kFontBufferCapacity);
}

TC_GUI_LABEL::~TC_GUI_LABEL() {
    // Returns the page texture reference taken over in the constructor, unless it is the default
    // texture or the repository is gone.
    if (tcREPOSITORY != nullptr && !isDefaultTexture(pageTexture_)) {
        tcREPOSITORY->releaseObject(pageTexture_);
    }
}

void TC_GUI_LABEL::draw() {
    const TS_TRANSFORM world = transform.world();
    // The colour is set on every draw, so a change to color shows on the next frame.
    font.setColor(color);
    // Passing the text through "%s" prints any percent signs in it literally.
    font.drawNarrowText(world.position.x, world.position.y, "%s", text.c_str());
}

}  // namespace TAV
