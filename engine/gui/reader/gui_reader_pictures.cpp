// Builders of the pictorial and clickable controls: labels, image, buttons,
// panels and check boxes.
#include <pugixml.hpp>

#include "engine/gui/reader/gui_reader_common.h"
#include "engine/gui/reader/gui_reader_controls.h"
#include "engine/gui/controls/tc_gui_button2.h"
#include "engine/gui/controls/tc_gui_button5.h"
#include "engine/gui/controls/tc_gui_checkbox5.h"
#include "engine/gui/controls/tc_gui_checkbox_ios.h"
#include "engine/gui/controls/tc_gui_image.h"
#include "engine/gui/controls/tc_gui_label.h"
#include "engine/gui/controls/tc_gui_panel.h"
#include "engine/gui/controls/tc_gui_panel9.h"
#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/text_parse.h"
#include "engine/runtime/utf.h"

namespace TAV {

namespace {

// The array index is the piece index passed to TC_GUI_PANEL9, running through the TX_row_column
// names row by row.
constexpr std::array<const char*, TC_GUI_PANEL9::kPieceCount> kPieceAttributes{
    "TX_1_1", "TX_1_2", "TX_1_3", "TX_2_1", "TX_2_2", "TX_2_3", "TX_3_1", "TX_3_2", "TX_3_3"};

// The font description's "font" element is read at once and released again.
std::unique_ptr<TC_GUI_LABEL> makeLabel(pugi::xml_node element, int controlId) {
    // The texture is resolved before the description is opened, and the label takes ownership of
    // that reference.
    TC_TEXTURE* page = resolveTexture(element, "TEXTURE");
    // The description lives only until makeLabel returns, so the label must read its "font"
    // element during construction.
    const RepositoryDocument description(readText(element.attribute("FONT")));
    return std::make_unique<TC_GUI_LABEL>(controlId, description.document().child("font"), page,
                                          attributeText(element, "TEXT"));
}

void readPanelScripts(GuiPanelBase& panel, pugi::xml_node element, bool replacesCommon) {
    forEachScript(element, [&panel, replacesCommon](std::string_view event, std::string_view text) {
        // Empty script text is skipped, so it cannot overwrite a hook applyCommonPart already
        // made.
        if (text.empty()) {
            return;
        }
        // GRAB is always read. The four common events are read again only when replacesCommon is
        // set, and they then replace the hooks applyCommonPart made. The plain panel passes false
        // and keeps those hooks; the nine-piece panel passes true.
        if (equalsIgnoringCase(event, "GRAB")) {
            panel.onGrab = makeScriptHook(panel, text);
        } else if (!replacesCommon) {
            return;
        } else if (equalsIgnoringCase(event, "DOWN")) {
            panel.onDown = makeScriptHook(panel, text);
        } else if (equalsIgnoringCase(event, "UP")) {
            panel.onUp = makeScriptHook(panel, text);
        } else if (equalsIgnoringCase(event, "ENTER")) {
            panel.onEnter = makeScriptHook(panel, text);
        } else if (equalsIgnoringCase(event, "LEAVE")) {
            panel.onLeave = makeScriptHook(panel, text);
        }
    });
}

std::unique_ptr<TC_GUI_OBJECT> finishPanel(std::unique_ptr<GuiPanelBase> panel, pugi::xml_node element,
                                           bool replacesCommon) {
    // MOVABLE defaults to false and is set before the common part.
    panel->movable = readBool(element.attribute("MOVABLE"), false);
    applyCommonPart(*panel, element);
    readPanelScripts(*panel, element, replacesCommon);
    return panel;
}

template <typename Control, typename... Arguments>
std::unique_ptr<TC_GUI_OBJECT> buildPlain(pugi::xml_node element, Arguments&&... arguments) {
    // This builder serves controls whose only type-specific inputs are constructor arguments; the
    // common part is applied straight after construction.
    auto control = std::make_unique<Control>(std::forward<Arguments>(arguments)...);
    applyCommonPart(*control, element);
    return control;
}

}  // namespace

std::unique_ptr<TC_GUI_OBJECT> buildLabel(pugi::xml_node element, int controlId) {
    auto label = makeLabel(element, controlId);
    // The label reads FONT_COLOR as decimals, while the wide label below reads it as hex.
    readDecimalColor(element, "FONT_COLOR", label->color);
    applyCommonPart(*label, element);
    return label;
}

std::unique_ptr<TC_GUI_OBJECT> buildWideLabel(pugi::xml_node element, int controlId) {
    auto label = std::make_unique<TC_GUI_WLABEL>(controlId, attributeText(element, "FONT"),
                                                 attributeText(element, "FONT_TEXTURE"));
    // TEXT is read as UTF-8 and stored as UTF-16.
    label->text = utf8ToUtf16(readText(element.attribute("TEXT")));
    label->textId = readInt(element.attribute("TEXT_ID"), 0);
    label->letterSpace = readInt(element.attribute("LETTER_SPACE"), 0);
    label->lineSpace = readInt(element.attribute("LINE_SPACE"), 0);
    // HOT_SPOT is an integer here, whereas buildImage parses it with parseHotSpot.
    label->hotSpot = readInt(element.attribute("HOT_SPOT"), kHotSpotCenter);
    if (const pugi::xml_attribute color = element.attribute("FONT_COLOR")) {
        parseColorHex(color.value(), label->color);
    }
    applyCommonPart(*label, element);
    label->lineSpace = readInt(element.attribute("LINE_SPACE"), 0);
    // FONT_SCALE is stored only; the font takes it at acquireResources.
    label->fontScale = readFloat(element.attribute("FONT_SCALE"), 1.0f);
    return label;
}

std::unique_ptr<TC_GUI_OBJECT> buildImage(pugi::xml_node element, int controlId) {
    auto image = std::make_unique<TC_GUI_IMAGE>(controlId, attributeText(element, "TEXTURE"));
    image->hotSpot = parseHotSpot(readText(element.attribute("HOT_SPOT")));
    applyCommonPart(*image, element);
    return image;
}

std::unique_ptr<TC_GUI_OBJECT> buildButton5(pugi::xml_node element, int controlId) {
    auto button = std::make_unique<TC_GUI_BUTTON5>(controlId, attributeText(element, "TEXTURE"));
    // The common part has already called setEnabled. ENABLE="false" additionally puts the button
    // into kButtonDisabled state, so this step must follow the common part.
    applyCommonPart(*button, element);
    const pugi::xml_attribute enable = element.attribute("ENABLE");
    if (enable && !parseBool(enable.value())) {
        button->setState(kButtonDisabled);
    }
    return button;
}

std::unique_ptr<TC_GUI_OBJECT> buildButton2(pugi::xml_node element, int controlId) {
    return buildPlain<TC_GUI_BUTTON2>(element, controlId, attributeText(element, "TEXTURE"));
}

std::unique_ptr<TC_GUI_OBJECT> buildPanel(pugi::xml_node element, int controlId) {
    return finishPanel(std::make_unique<TC_GUI_PANEL>(controlId, attributeText(element, "TEXTURE")), element, false);
}

std::unique_ptr<TC_GUI_OBJECT> buildPanel9(pugi::xml_node element, int controlId) {
    std::array<std::string, TC_GUI_PANEL9::kPieceCount> names;
    // Each of the nine pieces takes its texture name from its TX_ attribute.
    for (size_t piece = 0; piece < names.size(); ++piece) {
        names[piece] = attributeText(element, kPieceAttributes[piece]);
    }
    // The nine-piece panel passes true, so its common-event scripts are reread by
    // readPanelScripts.
    return finishPanel(std::make_unique<TC_GUI_PANEL9>(controlId, names), element, true);
}

std::unique_ptr<TC_GUI_OBJECT> buildCheckBox(pugi::xml_node element, int controlId) {
    return buildPlain<TC_GUI_CHECKBOX5>(element, controlId, attributeText(element, "TEXTURE"));
}

std::unique_ptr<TC_GUI_OBJECT> buildSwitch(pugi::xml_node element, int controlId) {
    // The switch takes two textures: the panel (TX_PANEL) and the button (TX_BTN).
    return buildPlain<TC_GUI_CHECKBOX_IOS>(element, controlId, attributeText(element, "TX_PANEL"),
                                           attributeText(element, "TX_BTN"));
}

}  // namespace TAV
