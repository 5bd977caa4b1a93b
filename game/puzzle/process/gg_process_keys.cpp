// The keyboard on the board: a cell cursor moved by the arrows, the cursor's
// cell opened with a tool, and a straight line selected while Shift is held,
// applied when Shift goes up as a drag is applied when its button goes up.
#include <algorithm>
#include <cstdlib>

#include "game/puzzle/process/gg_process.h"

namespace game {

int GG_PROCESS::MoveCursor(int rowStep, int colStep, bool extendLine) {
    if (settings_ == nullptr || (counters_.dragging != 0 && !keyboardLine_)) {
        return kEventNotTaken;
    }
    cursorShown_ = true;
    if (extendLine && !keyboardLine_) {
        StartKeyboardLine();
    }
    int row = std::clamp(cursor_.x + rowStep, 0, settings_->rows() - 1);
    int col = std::clamp(cursor_.y + colStep, 0, settings_->columns() - 1);
    if (keyboardLine_) {
        // The line keeps to its dominant axis, as a dragged one does.
        const GG_PLAY_COUNTERS& play = counters_;
        if (std::abs(row - play.anchorRow) > std::abs(col - play.anchorCol)) {
            col = play.anchorCol;
        } else {
            row = play.anchorRow;
        }
    }
    PointCursorAt(row, col);
    return kEventTaken;
}

void GG_PROCESS::StartKeyboardLine() {
    const GG_ELEMENT* cell = CellAt(cursor_.x, cursor_.y);
    if (cell == nullptr || cell->locked != 0) {
        return;
    }
    GG_PLAY_COUNTERS& play = counters_;
    play.tool = PressTool(TAV::kMouseLeft);
    play.anchorRow = cursor_.x;
    play.anchorCol = cursor_.y;
    play.dragging = 1;
    keyboardLine_ = true;
    host_.SetResetSelectionReady(true);
}

void GG_PROCESS::PointCursorAt(int row, int col) {
    cursor_ = {row, col};
    GG_PLAY_COUNTERS& play = counters_;
    play.hoverRow = row;
    play.hoverCol = col;
    RefreshSelection();
    if (const GG_ELEMENT* cell = CellAt(row, col)) {
        host_.ShowHighlight(true, cell->Centre());
    }
}

int GG_PROCESS::UseCursorCell(bool otherTool) {
    if (settings_ == nullptr || counters_.dragging != 0) {
        return kEventNotTaken;
    }
    cursorShown_ = true;
    PointCursorAt(cursor_.x, cursor_.y);
    const GG_ELEMENT* cell = CellAt(cursor_.x, cursor_.y);
    if (cell == nullptr || cell->locked != 0) {
        return kEventNotTaken;
    }
    const int tool = PressTool(otherTool ? TAV::kMouseRight : TAV::kMouseLeft);
    ApplySelection(cursor_.x, cursor_.y, cursor_.x, cursor_.y, tool);
    return kEventTaken;
}

int GG_PROCESS::EndKeyboardLine() {
    if (!keyboardLine_) {
        return kEventNotTaken;
    }
    ApplyDrag();
    return kEventTaken;
}

}  // namespace game
