// TC_GUI_LABEL: fixed single-byte text in a bitmap font, drawn at the
// control's world position. Its font and page texture are resolved when it
// is created and kept for its lifetime.
#pragma once

#include <string>

#include <pugixml.hpp>

#include "engine/gui/controls/tc_gui_object.h"
#include "engine/render/tc_font.h"

namespace TAV {

class TC_GUI_LABEL : public TC_GUI_OBJECT {
public:
    // Takes over one repository reference of the page texture.
    TC_GUI_LABEL(int controlId, pugi::xml_node fontElement, TC_TEXTURE* pageTexture, std::string labelText);
    ~TC_GUI_LABEL() override;

    void draw() override;
    TC_TEXTURE* getTexture() const override { return font.texture(); }

    TC_FONT font;
    std::string text;
    TS_COLOR color{0xFFFFFFFFu};

private:
    TC_TEXTURE* pageTexture_;
};

}  // namespace TAV
