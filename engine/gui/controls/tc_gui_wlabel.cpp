// TC_GUI_WLABEL: building the font on demand and drawing the wide text.
#include "engine/gui/controls/tc_gui_wlabel.h"

#include <algorithm>

#include "engine/gui/reader/gui_font_loader.h"

namespace TAV {

// The constructor only stores the font description name and the font texture name. No texture or
// font is taken until acquireResources runs.
TC_GUI_WLABEL::TC_GUI_WLABEL(int controlId, std::string descriptionName, std::string fontTextureName)
    : TC_GUI_OBJECT(controlId), fontName(std::move(descriptionName)), fontTexture_(std::move(fontTextureName)) {
    kind = kGuiKindWideLabel;
}

void TC_GUI_WLABEL::buildFont() {
    // The glyph capacity is one more than the current text length, but never below
    // kFontBufferCapacity. For example, a 200-character text asks for 201 only if that is larger
    // than kFontBufferCapacity.
    const int capacity = std::max(static_cast<int>(text.size()) + 1, kFontBufferCapacity);
    font = loadControlFont(fontName, fontTexture_.texture(), capacity);
    font->setLineSpacing(lineSpace);
}

void TC_GUI_WLABEL::acquireResources() {
    // The page is acquired before the font is built, so buildFont's fontTexture_.texture() returns
    // the held page rather than the default texture.
    TC_TEXTURE* page = fontTexture_.acquire();
    // The font is built only once. Later acquires only rebind the page and reapply the scale.
    if (font == nullptr) {
        buildFont();
    }
    font->setTexture(page);
    font->glyphTransform().scale = {fontScale, fontScale, fontScale};
}

void TC_GUI_WLABEL::releaseResources() {
    fontTexture_.release();
    if (font != nullptr) {
        // The font is kept but pointed at the renderer's default texture, so it no longer refers
        // to the page just handed back.
        font->setTexture(rendererDefaultTexture());
    }
}

void TC_GUI_WLABEL::draw() {
    // Nothing is drawn before the first acquireResources or while hidden.
    if (font == nullptr || !visible) {
        return;
    }
    font->setColor(color);
    // The text goes in as the argument of a "%s" format, not as the format itself.
    font->drawWideText(transform, hotSpot, u"%s", text);
}

float TC_GUI_WLABEL::getWidth() const {
    // The width and height stay 0 until the font exists.
    return font != nullptr ? static_cast<float>(font->lineWidth(text)) : 0.0f;
}

float TC_GUI_WLABEL::getHeight() const {
    return font != nullptr ? static_cast<float>(font->lineHeight()) : 0.0f;
}

TC_TEXTURE* TC_GUI_WLABEL::getTexture() const {
    return font != nullptr ? font->texture() : nullptr;
}

}  // namespace TAV
