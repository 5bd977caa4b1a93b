// Builders of the value controls: line box, list box, progress displays and
// sliders.
#include <climits>

#include <pugixml.hpp>

#include "engine/gui/reader/gui_reader_common.h"
#include "engine/gui/reader/gui_reader_controls.h"
#include "engine/gui/controls/tc_gui_animation_bar.h"
#include "engine/gui/controls/tc_gui_linebox.h"
#include "engine/gui/controls/tc_gui_listbox.h"
#include "engine/gui/controls/tc_gui_progress_bar.h"
#include "engine/gui/controls/tc_gui_simple_slider.h"
#include "engine/gui/controls/tc_gui_slider12.h"
#include "engine/gui/controls/tc_gui_slider13.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/text_parse.h"
#include "engine/runtime/utf.h"

namespace TAV {

namespace {

// INPUT_AREA must give at least four numbers; any extra are ignored.
constexpr int kInsetCount = 4;

// 0, absent or negative: no limit.
int readLimit(pugi::xml_node element, const char* name) {
    // For example, MAXLEN="12" gives 12, while "0", "-5" or an absent attribute gives INT_MAX.
    const int limit = readInt(element.attribute(name), 0);
    return limit > 0 ? limit : INT_MAX;
}

// Matching is case-sensitive. "RIGHT" gives middle right, "CENTER" gives center, and anything
// else, including an absent attribute, gives middle left.
int alignmentHotSpot(std::string_view name) {
    if (name == "RIGHT") {
        return kHotSpotMiddleRight;
    }
    return name == "CENTER" ? kHotSpotCenter : kHotSpotMiddleLeft;
}

void readInsets(TC_GUI_LINEBOX& box, pugi::xml_node area) {
    // The text is split at spaces. An absent area or fewer than four parts leaves the insets
    // unchanged.
    const std::vector<std::string> numbers = split(elementText(area), ' ');
    if (!area || numbers.size() < kInsetCount) {
        return;
    }
    box.setInsets(parseFloat(numbers[0]), parseFloat(numbers[1]), parseFloat(numbers[2]), parseFloat(numbers[3]));
}

void readItems(TC_GUI_LISTBOX& list, pugi::xml_node items) {
    // Each element child's text becomes one item, in document order.
    for (pugi::xml_node item : items.children()) {
        if (item.type() == pugi::node_element) {
            list.addItem(std::string(elementText(item)));
        }
    }
}

void readProgressScripts(TC_BASEPROGRESS& bar, pugi::xml_node element) {
    // Only FILLED is read, without regard to case; a later FILLED script replaces an earlier one.
    forEachScript(element, [&bar](std::string_view event, std::string_view text) {
        if (equalsIgnoringCase(event, "FILLED")) {
            bar.onFilled = makeScriptHook(bar, text);
        }
    });
}

template <typename Slider>
std::unique_ptr<TC_GUI_OBJECT> buildSlider(pugi::xml_node element, int controlId) {
    TS_VECTOR2 start;
    TS_VECTOR2 end;
    parseVector2(readText(element.attribute("START")), start);
    parseVector2(readText(element.attribute("END")), end);
    // The slider takes the resolved texture reference, which may be null when there is no
    // repository.
    auto slider = std::make_unique<Slider>(controlId, resolveTexture(element, "TEXTURE"), start, end);
    slider->setRadius(readFloat(element.attribute("RADIUS"), kDefaultSliderRadius));
    slider->buttonDistance = readFloat(element.attribute("BTN_DISTANCE"), kDefaultSliderButtonDistance);
    // MIN, MAX and STEP are set before setValue, so setValue sees this element's range and step
    // rather than the defaults 0 to 100 and kDefaultSliderStep.
    slider->minimum = readFloat(element.attribute("MIN"), 0.0f);
    slider->maximum = readFloat(element.attribute("MAX"), 100.0f);
    slider->step = readFloat(element.attribute("STEP"), kDefaultSliderStep);
    slider->setValue(readFloat(element.attribute("VALUE"), 0.0f));
    // The common part comes last, after the value is set.
    applyCommonPart(*slider, element);
    return slider;
}

}  // namespace

std::unique_ptr<TC_GUI_OBJECT> buildLineBox(pugi::xml_node element, int controlId) {
    auto box = std::make_unique<TC_GUI_LINEBOX>(controlId, attributeText(element, "TEXTURE"),
                                                attributeText(element, "FONT"), attributeText(element, "FONT_TEXTURE"));
    applyCommonPart(*box, element);
    // Both limits are in place before setText runs with the initial TEXT.
    box->maxLength = readLimit(element, "MAXLEN");
    box->maxPixels = readLimit(element, "MAXLENPIX");
    box->setText(utf8ToUtf16(readText(element.attribute("TEXT"))));
    // CARRY_BLINK_TIME falls back to kDefaultCaretBlinkSeconds.
    box->setBlinkTime(readFloat(element.attribute("CARRY_BLINK_TIME"), kDefaultCaretBlinkSeconds));
    readDecimalColor(element, "FONT_COLOR", box->color);
    box->setAlignment(alignmentHotSpot(readText(element.attribute("ALIGNMENT"))));
    readInsets(*box, element.child("INPUT_AREA"));
    return box;
}

std::unique_ptr<TC_GUI_OBJECT> buildListBox(pugi::xml_node element, int controlId) {
    const TC_GUI_LISTBOX::Textures textures{attributeText(element, "LIST_TEXTURE"),
                                            attributeText(element, "PANEL_TEXTURE"),
                                            attributeText(element, "SLIDER12_TEXTURE"), attributeText(element, "FONT"),
                                            attributeText(element, "FONT_TEXTURE")};
    auto list = std::make_unique<TC_GUI_LISTBOX>(controlId, textures);
    // SLIDER_BTN_DIST falls back to 1.5.
    list->sliderDistance = readFloat(element.attribute("SLIDER_BTN_DIST"), 1.5f);
    applyCommonPart(*list, element);
    readItems(*list, element.child("ITEMS"));
    // The unsigned count is clamped to INT_MAX before the int cast; for example, 4294967295
    // becomes 2147483647.
    list->visibleCount = static_cast<int>(
        std::min<uint32_t>(readUnsigned(element.attribute("VISIBLE_COUNT"), kDefaultVisibleRows), INT_MAX));
    list->leftMargin = readInt(element.attribute("LEFT_MARGIN"), 0);
    list->upperMargin = readInt(element.attribute("UPPER_MARGIN"), 0);
    readDecimalColor(element, "FONT_COLOR", list->textColour);
    readDecimalColor(element, "FONT_SELECTED_COLOR", list->selectedColour);
    const pugi::xml_attribute rowTexture = element.attribute("ROW_TEXTURE");
    const pugi::xml_attribute drawCount = element.attribute("DRAW_COUNT");
    // A row texture is set only when both ROW_TEXTURE and DRAW_COUNT are present.
    if (rowTexture && drawCount) {
        list->setRowTexture(rowTexture.value(), readInt(drawCount, 0));
    }
    // MAX_ROW falls back to UINT32_MAX.
    list->maxItems = readUnsigned(element.attribute("MAX_ROW"), UINT32_MAX);
    return list;
}

std::unique_ptr<TC_GUI_OBJECT> buildProgressBar(pugi::xml_node element, int controlId) {
    auto bar = std::make_unique<TC_GUI_PROGRESS_BAR>(controlId, attributeText(element, "TEXTURE"));
    applyCommonPart(*bar, element);
    readProgressScripts(*bar, element);
    return bar;
}

std::unique_ptr<TC_GUI_OBJECT> buildAnimationBar(pugi::xml_node element, int controlId) {
    // COLUMNS, ROWS and FRAMES each fall back to 1. The bar receives the texture reference that
    // resolveTexture returns.
    auto bar = std::make_unique<TC_GUI_ANIMATION_BAR>(
        controlId, resolveTexture(element, "TEXTURE"), readInt(element.attribute("COLUMNS"), 1),
        readInt(element.attribute("ROWS"), 1), readInt(element.attribute("FRAMES"), 1));
    applyCommonPart(*bar, element);
    readProgressScripts(*bar, element);
    return bar;
}

std::unique_ptr<TC_GUI_OBJECT> buildSlider12(pugi::xml_node element, int controlId) {
    return buildSlider<TC_GUI_SLIDER12>(element, controlId);
}

std::unique_ptr<TC_GUI_OBJECT> buildSlider13(pugi::xml_node element, int controlId) {
    // The static_cast holds because buildSlider<TC_GUI_SLIDER13> made this exact type.
    auto slider = buildSlider<TC_GUI_SLIDER13>(element, controlId);
    auto* typed = static_cast<TC_GUI_SLIDER13*>(slider.get());
    forEachScript(element, [typed](std::string_view event, std::string_view text) {
        // VALUE_CHANGED is matched with exact case, unlike the events read through
        // equalsIgnoringCase.
        if (event == "VALUE_CHANGED") {
            typed->onValueChanged = makeScriptHook(*typed, text);
        }
    });
    return slider;
}

std::unique_ptr<TC_GUI_OBJECT> buildSimpleSlider(pugi::xml_node element, int controlId) {
    // The simple slider is built from two texture names, PROGRESS and RUNNER.
    auto slider = std::make_unique<TC_GUI_SIMPLE_SLIDER>(controlId, attributeText(element, "PROGRESS"),
                                                         attributeText(element, "RUNNER"));
    applyCommonPart(*slider, element);
    return slider;
}

}  // namespace TAV
