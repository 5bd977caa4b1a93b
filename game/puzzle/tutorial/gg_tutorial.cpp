// Running the tutorial's steps.
#include "game/puzzle/tutorial/gg_tutorial.h"

#include <algorithm>

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/key_codes.h"
#include "engine/runtime/tc_input.h"

namespace game {

using namespace TAV;

GG_TUTORIAL::GG_TUTORIAL(GG_GAMEPLAY& scene, GG_GAMEPLAY_SHELL& shell) : scene_(scene), shell_(shell) {}

void GG_TUTORIAL::Load(pugi::xml_node tutorial) {
    for (pugi::xml_node level = childByName(tutorial, "level"); level; level = level.next_sibling("level")) {
        const int id = readInt(level.attribute("id"), 0);
        for (const pugi::xml_node step : level.children("step")) {
            steps.push_back(std::make_unique<GG_TUTORIAL_STEP>(step, id, shell_.Texts()));
        }
    }
}

GG_TUTORIAL_STEP* GG_TUTORIAL::CurrentStep() const {
    if (!running || current < 0 || current >= static_cast<int>(steps.size())) {
        return nullptr;
    }
    return steps[static_cast<size_t>(current)].get();
}

// Scans for the first step whose level matches, so with steps for levels 1, 1, 2, Start(2) sets
// current to 2. When nothing matches, running stays false and every handler ignores input because
// CurrentStep returns null.
bool GG_TUTORIAL::Start(int level) {
    for (size_t index = 0; index < steps.size(); ++index) {
        if (steps[index]->level == level) {
            current = static_cast<int>(index);
            levelId = level;
            running = true;
            // Cleared so that a press made before this start cannot count as the first step's own
            // press.
            pressedStep_ = -1;
            // The steps draw their panels and hear the controls only while they run.
            LoadResources();
            scene_.controls.AddListener(this);
            Begin(*steps[index]);
            return true;
        }
    }
    running = false;
    return false;
}

void GG_TUTORIAL::Close() {
    running = false;
    scene_.controls.RemoveListener(this);
    ReleaseResources();
}

// Applies the step's block flags first. A click-bonus step becomes a plain cell step on the first
// unresolved filled cell and gives that cell a bonus. Its type is overwritten, so the conversion
// happens once. If no filled cell is unresolved, the file's cell list stays and the step is still
// a cell step.
void GG_TUTORIAL::Begin(GG_TUTORIAL_STEP& step) {
    scene_.BlockControls(step.blockElements, step.blockHint, step.blockTool, step.blockStore, step.blockReset);
    if (step.type == kStepClickBonus) {
        step.type = kStepCell;
        for (GG_ELEMENT* cell : scene_.process.filledCells()) {
            if (!cell->Resolved()) {
                cell->bonus = 1;
                step.cells = {{cell->row, cell->col}};
                break;
            }
        }
    }
    // The marks are rebuilt from the current cell centres each time the step begins. Listed cells
    // that the board does not have are skipped, so there can be fewer marks than cells.
    if (step.PointsAtCells()) {
        step.cellMarks.clear();
        for (const TS_POINT rowColumn : step.cells) {
            if (GG_ELEMENT* cell = scene_.process.CellAt(rowColumn.x, rowColumn.y)) {
                step.cellMarks.push_back(cell->Centre());
                cell->locked = 0;
            }
        }
        step.cellSprite.play();
    }
    step.arrow.play();
}

void GG_TUTORIAL::FreeBlocks() {
    scene_.BlockControls(false, false, false, false, false);
}

// Marks the current profile as passed and saves the profiles. The level's tutorial start checks
// this flag, so the tutorial does not start again for that profile.
void GG_TUTORIAL::Pass() {
    running = false;
    FreeBlocks();
    if (GG_PLAYER* player = shell_.CurrentPlayer()) {
        player->passed_tutorial = true;
    }
    shell_.SaveProfiles();
}

// After the last step the tutorial is passed. A step of another level stops the run, but current
// keeps pointing at it; Start scans again anyway when that level begins.
void GG_TUTORIAL::Advance() {
    ++current;
    if (current >= static_cast<int>(steps.size())) {
        Pass();
        return;
    }
    GG_TUTORIAL_STEP& next = *steps[static_cast<size_t>(current)];
    if (next.level == levelId) {
        Begin(next);
        return;
    }
    // The next level's steps begin when that level starts.
    running = false;
    FreeBlocks();
}

// The controls report every action, but only the one the current step waits for moves the tutorial
// on.
void GG_TUTORIAL::AdvanceWhenKind(int kind) {
    const GG_TUTORIAL_STEP* step = CurrentStep();
    if (step != nullptr && step->type == kind) {
        Advance();
    }
}

void GG_TUTORIAL::OnStorePressed() {
    AdvanceWhenKind(kStepClickStore);
}

void GG_TUTORIAL::OnHintUsed() {
    AdvanceWhenKind(kStepHint);
}

void GG_TUTORIAL::OnToolSwitched() {
    AdvanceWhenKind(kStepTool);
}

void GG_TUTORIAL::OnSelectionReset() {
    AdvanceWhenKind(kStepUseResetSelection);
}

// A listed cell that the board lacks counts as resolved. A step with no listed cells is resolved
// at once, so it ends on the next key release.
bool GG_TUTORIAL::ListedCellsResolved(const GG_TUTORIAL_STEP& step) const {
    for (const TS_POINT rowColumn : step.cells) {
        const GG_ELEMENT* cell = scene_.process.CellAt(rowColumn.x, rowColumn.y);
        if (cell != nullptr && !cell->Resolved()) {
            return false;
        }
    }
    return true;
}

void GG_TUTORIAL::SetListedCellsLocked(const GG_TUTORIAL_STEP& step, bool locked) {
    for (const TS_POINT rowColumn : step.cells) {
        if (GG_ELEMENT* cell = scene_.process.CellAt(rowColumn.x, rowColumn.y)) {
            cell->locked = locked ? 1 : 0;
        }
    }
}

// Only mouse buttons count, tested at the global mouse position. A cell that is already locked no
// longer counts as a hit.
bool GG_TUTORIAL::PressOnListedCell(int key, const GG_TUTORIAL_STEP& step) const {
    if ((key != kMouseLeft && key != kMouseRight) || tcMOUSE_POSITION == nullptr) {
        return false;
    }
    const TS_VECTOR2 pointer{static_cast<float>(tcMOUSE_POSITION->x), static_cast<float>(tcMOUSE_POSITION->y)};
    for (const TS_POINT rowColumn : step.cells) {
        const GG_ELEMENT* cell = scene_.process.CellAt(rowColumn.x, rowColumn.y);
        if (cell != nullptr && cell->locked == 0 && cell->Contains(pointer)) {
            return true;
        }
    }
    return false;
}

// A key that would open the cursor's cell, with the cursor on a listed cell.
bool GG_TUTORIAL::KeyOnListedCell(int key, const GG_TUTORIAL_STEP& step) const {
    if (key != kKeySpace && key != kKeyEnter && key != letterKey('X')) {
        return false;
    }
    // The cursor is a row and column, so it is matched against the listed cells by TS_POINT
    // equality.
    const TS_POINT cursor = scene_.process.Cursor();
    const GG_ELEMENT* cell = scene_.process.CellAt(cursor.x, cursor.y);
    return cell != nullptr && cell->locked == 0 &&
           std::find(step.cells.begin(), step.cells.end(), cursor) != step.cells.end();
}

int GG_TUTORIAL::OnKeyDown(int key) {
    GG_TUTORIAL_STEP* step = CurrentStep();
    if (step == nullptr) {
        return 0;
    }
    // Remembers which step saw this press, for the release test of any-click steps in OnKeyUp.
    pressedStep_ = current;
    if (step->panel) {
        step->panel->press();
    }
    // A hint step teaches the hint button: its cells cannot be opened by hand.
    if (step->type == kStepHint && (PressOnListedCell(key, *step) || KeyOnListedCell(key, *step))) {
        // The lock lasts from this press until the release in OnKeyUp. The scene handles the key
        // between the two, so it finds the cell locked.
        SetListedCellsLocked(*step, true);
    }
    return 0;
}

int GG_TUTORIAL::OnKeyUp(int) {
    GG_TUTORIAL_STEP* step = CurrentStep();
    if (step == nullptr) {
        return 0;
    }
    // A press on the skip button opens the confirmation and pauses the scene. That release never
    // advances the step, even when the confirmation window is missing.
    const TS_GUI_EVENT* event = step->panel ? step->panel->release() : nullptr;
    if (event != nullptr && event->id == kTutorialSkipId && event->event == kGuiEventClicked) {
        G_WINDOW_MANAGER* windows = shell_.Windows();
        auto* confirm =
            windows != nullptr ? dynamic_cast<G_WINDOW_CONFIRM*>(windows->find(kTutorialSkipWindow)) : nullptr;
        if (confirm != nullptr) {
            // SkipAnswer is static and gets this tutorial back as its context pointer.
            confirm->answerCallback = {&GG_TUTORIAL::SkipAnswer, this};
            windows->open(kTutorialSkipWindow, false);
            scene_.Pause();
        }
        return 0;
    }
    switch (step->type) {
        case kStepCell:
        case kStepCellEmpty:
            // Checked after the scene has handled the key, so the opening that resolves the last
            // listed cell ends the step on the same release.
            if (ListedCellsResolved(*step)) {
                Advance();
            }
            break;
        case kStepMakeError:
        case kStepEndless:
            // For example, a drop that ends step 3 also begins step 4 while pressedStep_ is still
            // 3. Step 4 then waits for a press of its own.
            if (pressedStep_ == current) {
                Advance();
            }
            break;
        case kStepHint:
            // Unlocks the cells that the press locked, now that the scene has seen the key.
            SetListedCellsLocked(*step, false);
            break;
        default:
            break;
    }
    return 0;
}

// The scene resumes whatever the answer is; only a yes passes the tutorial and saves.
void GG_TUTORIAL::SkipAnswer(void* tutorial, int answer) {
    auto& self = *static_cast<GG_TUTORIAL*>(tutorial);
    self.scene_.Resume();
    if (answer == kAnswerYes) {
        self.Pass();
    }
}

int GG_TUTORIAL::OnMouseMove() {
    if (GG_TUTORIAL_STEP* step = CurrentStep(); step != nullptr && step->panel) {
        step->panel->pointerMove();
    }
    return 0;
}

void GG_TUTORIAL::Update() {
    GG_TUTORIAL_STEP* step = CurrentStep();
    if (step == nullptr) {
        return;
    }
    step->arrow.update();
    step->cellSprite.update();
    if (step->panel) {
        step->panel->update();
    }
}

void GG_TUTORIAL::Draw() {
    GG_TUTORIAL_STEP* step = CurrentStep();
    if (step == nullptr) {
        return;
    }
    // A single cell sprite is moved to each mark and drawn there. Only cell steps draw marks,
    // although hint steps also collect them.
    if (step->type == kStepCell || step->type == kStepCellEmpty) {
        for (const TS_VECTOR2 mark : step->cellMarks) {
            step->cellSprite.transform()->setPosition(mark.x, mark.y);
            step->cellSprite.draw();
        }
    }
    step->arrow.draw();
    if (step->panel) {
        step->panel->draw();
    }
}

// Binds the textures of every step of every level at once. The flag makes a second call do
// nothing.
void GG_TUTORIAL::LoadResources() {
    if (resourcesLoaded) {
        return;
    }
    for (auto& step : steps) {
        step->cellSprite.bindTexture();
        step->arrow.bindTexture();
        if (step->panel) {
            step->panel->acquireResources();
        }
    }
    resourcesLoaded = true;
}

// Releases in the reverse order of LoadResources. The flag makes it a no-op when nothing is bound.
void GG_TUTORIAL::ReleaseResources() {
    if (!resourcesLoaded) {
        return;
    }
    for (auto& step : steps) {
        if (step->panel) {
            step->panel->releaseResources();
        }
        step->arrow.unbindTexture();
        step->cellSprite.unbindTexture();
    }
    resourcesLoaded = false;
}

}  // namespace game
