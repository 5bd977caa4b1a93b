// The question with an extra line of text.
#include "game/shell/screens/title/gg_window_confirm_ex.h"

#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/render/font_catalogue.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hot_spot.h"

namespace game {

GG_WINDOW_CONFIRM_EX::GG_WINDOW_CONFIRM_EX(pugi::xml_node description) : G_WINDOW_CONFIRM(description) {
    extraFontName = std::string(TAV::readText(TAV::childByName(description, "SETTINGS").attribute("font_extra_text")));
}

void GG_WINDOW_CONFIRM_EX::onResourcesLoaded() {
    extraFont = TAV::fontCatalogue != nullptr ? TAV::fontCatalogue->find(extraFontName) : nullptr;
}

void GG_WINDOW_CONFIRM_EX::draw() {
    G_WINDOW_CONFIRM::draw();
    if (extraFont == nullptr || extraText.empty()) {
        return;
    }
    const TAV::TS_VECTOR2 position = placement.transform.world().getPosition();
    TAV::TS_TRANSFORM at;
    at.setPosition(position.x + extraOffset.x, position.y + extraOffset.y);
    // The catalogue font is shared and keeps whatever colour it was last drawn
    // in, so the extra line takes the question's own text colour.
    if (messageLabel != nullptr) {
        extraFont->setColor(messageLabel->color);
    }
    extraFont->drawWideText(at, TAV::kHotSpotCenter, extraText.c_str());
}

}  // namespace game
