// Reading a tutorial step.
#include "game/puzzle/tutorial/gg_tutorial_step.h"

#include <array>
#include <utility>

#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/text_parse.h"
#include "engine/runtime/utf.h"

namespace game {

using namespace TAV;

namespace {

// Searched linearly by exact, case-sensitive match; the keywords are spelled as the tutorial file
// writes them.
constexpr std::array<std::pair<std::string_view, int>, 9> kKindKeywords{{
    {"CELL", kStepCell},
    {"CELL_EMPTY", kStepCellEmpty},
    {"TOOL", kStepTool},
    {"HINT", kStepHint},
    {"MAKERROR", kStepMakeError},
    {"ENDLESS", kStepEndless},
    {"CLICK_BONUS", kStepClickBonus},
    {"CLICK_STORE", kStepClickStore},
    {"USE_RESET_SELECTION", kStepUseResetSelection},
}};

// Pictures without a description stay out of sight.
constexpr TS_VECTOR2 kOffScreen{-100.0f, -100.0f};

// Walks the panel depth-first. Each wide label's text is a key: it is converted to UTF-8 for the
// lookup and replaced by the table's wide text.
void localiseLabels(TC_GUI_OBJECT& control, const LocalisationTable& texts) {
    if (auto* label = dynamic_cast<TC_GUI_WLABEL*>(&control)) {
        label->text = texts.wideText(utf16ToUtf8(label->text));
    }
    for (auto& child : control.children) {
        localiseLabels(*child, texts);
    }
}

// A missing picture is not loaded, only placed off screen, so updating and drawing it needs no
// special case.
void readPicture(pugi::xml_node element, const char* name, G_ANIMATION& picture) {
    if (const pugi::xml_node node = childByName(element, name)) {
        picture.loadFromXml(node);
    } else {
        picture.transform()->setPosition(kOffScreen.x, kOffScreen.y);
    }
}

}  // namespace

// An unknown, misspelled or empty keyword yields kStepCell, so such a step waits for its listed
// cells.
int TutorialStepKindFromText(std::string_view keyword) {
    for (const auto& [text, kind] : kKindKeywords) {
        if (text == keyword) {
            return kind;
        }
    }
    return kStepCell;
}

GG_TUTORIAL_STEP::GG_TUTORIAL_STEP(pugi::xml_node element, int levelId, const LocalisationTable* texts)
    : level(levelId), type(TutorialStepKindFromText(readText(element.attribute("type")))) {
    for (const pugi::xml_node cell : childByName(element, "cells").children()) {
        TS_POINT rowColumn{-1, -1};
        // An entry that yields fewer than two numbers is dropped, so the list can be shorter than
        // the file's entries.
        if (parsePoint(elementText(cell), rowColumn) >= 2) {
            cells.push_back(rowColumn);
        }
    }
    readPicture(element, "sprite_cells", cellSprite);
    readPicture(element, "sprite_arrow", arrow);
    // Without a GUI child the panel stays null, and every use of it checks for that.
    if (const pugi::xml_node gui = childByName(element, "GUI")) {
        panel = std::make_unique<TC_GUI_FORM>();
        panel->build(gui);
        if (texts != nullptr) {
            localiseLabels(*panel->root, *texts);
        }
    }
    // Each block flag defaults to true, so a step blocks every control unless the file frees it.
    blockElements = readBool(element.attribute("blockelements"), true);
    blockHint = readBool(element.attribute("blockhint"), true);
    blockTool = readBool(element.attribute("blocktool"), true);
    blockStore = readBool(element.attribute("blockstore"), true);
    blockReset = readBool(element.attribute("blockreset"), true);
}

}  // namespace game
