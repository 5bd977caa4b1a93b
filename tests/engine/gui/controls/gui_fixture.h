// Shared fixture of the control tests: the sprite tests' headless world
// (recording device, input, temporary Resources) with the pictures and the
// font the controls use, and helpers that play one frame of input.
#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/gui/controls/tc_gui_form.h"
#include "tests/engine/render/sprites/sprite_fixture.h"

namespace TAV::testing {

inline constexpr const char* kButtonTexture = "data/gui button.png";  // five 20x20 frames
inline constexpr const char* kPanelTexture = "data/gui panel.png";    // 40x30
inline constexpr const char* kOtherTexture = "data/gui other.png";    // 16x16
inline constexpr const char* kFontDescription = "data/gui font.xml";
inline constexpr const char* kFontPage = "data/gui font.png";

class GuiWorld : public SpriteWorld {
protected:
    void SetUp() override;

    // Parses the text into `document` and returns its root element.
    pugi::xml_node parse(const std::string& xml);
    // Builds the form from "<GUI>...</GUI>" and acquires its resources.
    void buildForm(const std::string& controls);

    // One frame of input: ages the key states first.
    void moveTo(int x, int y);
    void pressLeft();
    void releaseLeft();
    void typeKey(int code, const std::u16string& text = {});

    pugi::xml_document document;
    TC_GUI_FORM form;
};

}  // namespace TAV::testing
