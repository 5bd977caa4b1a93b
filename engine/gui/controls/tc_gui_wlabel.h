// TC_GUI_WLABEL: wide (UTF-16) text in a bitmap font, anchored by a hot
// spot. The font is built by the first acquireResources from the font
// description, which is released again at once.
#pragma once

#include <memory>
#include <string>

#include "engine/gui/controls/gui_texture.h"
#include "engine/gui/controls/tc_gui_object.h"
#include "engine/render/tc_font.h"

namespace TAV {

class TC_GUI_WLABEL : public TC_GUI_OBJECT {
public:
    TC_GUI_WLABEL(int controlId, std::string fontName, std::string fontTextureName);

    void draw() override;
    float getWidth() const override;
    float getHeight() const override;
    TC_TEXTURE* getTexture() const override;
    void acquireResources() override;
    void releaseResources() override;

    std::u16string text;
    std::string fontName;
    TS_COLOR color{0xFFFFFFFFu};
    std::unique_ptr<TC_FONT> font;
    float fontScale = 1.0f;
    int textId = 0;
    // Stored only: glyphs keep the font's own spacing.
    int letterSpace = 0;
    int lineSpace = 0;
    int hotSpot = kHotSpotCenter;

private:
    void buildFont();

    GuiTexture fontTexture_;
};

}  // namespace TAV
