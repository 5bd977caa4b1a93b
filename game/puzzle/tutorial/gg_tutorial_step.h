// GG_TUTORIAL_STEP: one step of the tutorial: the level it belongs to, what
// it waits for, the cells it points at, its pictures, its explanation panel
// and what it blocks meanwhile.
#pragma once

#include <memory>
#include <string_view>
#include <vector>
#include <pugixml.hpp>

#include "engine/gui/controls/tc_gui_form.h"
#include "engine/render/g_animation.h"
#include "engine/resources/localisation_table.h"
#include "engine/runtime/ts_point.h"
#include "engine/runtime/ts_vector.h"

namespace game {

// Step kinds, with the keywords of the tutorial file.
enum TutorialStepKind : int {
    kStepCell = 0,
    kStepCellEmpty = 1,
    kStepTool = 2,
    kStepHint = 3,
    kStepMakeError = 4,
    kStepEndless = 5,
    kStepClickBonus = 6,
    kStepClickStore = 7,
    kStepUseResetSelection = 8,
};

// The control id of a panel's skip button.
inline constexpr int kTutorialSkipId = 200;

// The kind named exactly by the keyword; kStepCell for anything else.
int TutorialStepKindFromText(std::string_view keyword);

struct GG_TUTORIAL_STEP {
    // Reads a "step" element of the "level" with id `levelId`; wide label
    // texts of the panel are keys looked up in `texts` (may be null).
    GG_TUTORIAL_STEP(pugi::xml_node element, int levelId, const TAV::LocalisationTable* texts);

    // Kinds whose listed cells are pointed at and unlocked.
    bool PointsAtCells() const { return type == kStepCell || type == kStepCellEmpty || type == kStepHint; }

    int level = 0;
    int type = kStepCell;
    // Row, then column (x = row, y = column).
    std::vector<TAV::TS_POINT> cells;
    std::vector<TAV::TS_VECTOR2> cellMarks;
    TAV::G_ANIMATION cellSprite;
    TAV::G_ANIMATION arrow;
    std::unique_ptr<TAV::TC_GUI_FORM> panel;
    bool blockElements = true;
    bool blockHint = true;
    bool blockTool = true;
    bool blockStore = true;
    bool blockReset = true;
};

}  // namespace game
