// The pointer on the board: the cell under it, a press choosing the tool and
// anchoring a line, the straight-line drag, and the release that applies it.
#include <algorithm>
#include <cstdlib>

#include "game/puzzle/process/gg_process.h"

namespace game {

int GG_PROCESS::OnMouseMove(TAV::TS_VECTOR2 pointer) {
    // The pointer is kept even without a level, because a press checks the hovered cell's area
    // against it. The move is never reported as taken.
    pointer_ = pointer;
    if (settings_ != nullptr) {
        UpdateHover(pointer);
    }
    return kEventNotTaken;
}

void GG_PROCESS::UpdateHover(TAV::TS_VECTOR2 pointer) {
    GG_PLAY_COUNTERS& play = counters_;
    const TAV::TS_VECTOR2 origin = settings_->GridOrigin();
    const float width = static_cast<float>(settings_->boardSize.x);
    const float height = static_cast<float>(settings_->boardSize.y);
    // Edges count as inside. Outside the board a drag keeps its last hover cell, so the release
    // still applies there. Without a drag the hover is cleared.
    const bool inside = pointer.x >= origin.x && pointer.x <= origin.x + width && pointer.y >= origin.y &&
                        pointer.y <= origin.y + height;
    play.pointerOverBoard = inside ? 1 : 0;
    if (!inside) {
        if (play.dragging == 0) {
            play.hoverRow = play.hoverCol = kNoCell;
            host_.ShowHighlight(false, {});
        }
        return;
    }
    // One cell size per step, block gaps ignored, as the player aims at the picture.
    int row = static_cast<int>(static_cast<float>(static_cast<int>(pointer.y - origin.y)) / settings_->elSize.y);
    int col = static_cast<int>(static_cast<float>(static_cast<int>(pointer.x - origin.x)) / settings_->elSize.x);
    if (play.dragging != 0) {
        row = std::min(row, settings_->rows() - 1);
        col = std::min(col, settings_->columns() - 1);
        // The drag follows its dominant axis; a tie stays on the row.
        if (std::abs(row - play.anchorRow) > std::abs(col - play.anchorCol)) {
            col = play.anchorCol;
        } else {
            row = play.anchorRow;
        }
    }
    // An unchanged cell skips rebuilding the selection and the highlight.
    if (row == play.hoverRow && col == play.hoverCol) {
        return;
    }
    play.hoverRow = row;
    play.hoverCol = col;
    RefreshSelection();
    if (const GG_ELEMENT* cell = CellAt(row, col)) {
        host_.ShowHighlight(true, cell->Centre());
    }
}

void GG_PROCESS::RefreshSelection() {
    GG_PLAY_COUNTERS& play = counters_;
    play.selectedCells.clear();
    if (play.dragging != 0) {
        play.selectedCells = CellsOnLine(play.anchorRow, play.anchorCol, play.hoverRow, play.hoverCol);
    }
}

int GG_PROCESS::PressTool(int key) const {
    // Only an explicit off flips the tools, so an absent switch counts as on. Left fills unless
    // the switch is off, and right does the opposite.
    const bool switchOnFill = host_.ToolSwitchState() != kToolSwitchOff;
    const bool fill = key == TAV::kMouseLeft ? switchOnFill : !switchOnFill;
    return fill ? kToolFill : kToolCross;
}

int GG_PROCESS::OnKeyDown(int key) {
    GG_PLAY_COUNTERS& play = counters_;
    if (play.pointerOverBoard == 0 || (key != TAV::kMouseLeft && key != TAV::kMouseRight)) {
        return kEventNotTaken;
    }
    const GG_ELEMENT* cell = CellAt(play.hoverRow, play.hoverCol);
    // The pointer must lie within the cell itself, so a press in a gap between cells or on a
    // locked cell starts nothing.
    if (cell == nullptr || cell->locked != 0 || !cell->Contains(pointer_)) {
        return kEventNotTaken;
    }
    play.tool = PressTool(key);
    play.anchorRow = play.hoverRow;
    play.anchorCol = play.hoverCol;
    play.dragging = 1;
    // The anchor counts as the first selected cell until the pointer moves.
    RefreshSelection();
    host_.SetResetSelectionReady(true);
    return kEventTaken;
}

int GG_PROCESS::OnKeyUp(int) {
    GG_PLAY_COUNTERS& play = counters_;
    // A release over the reset control clears the anchor, so the check below takes nothing and
    // nothing is opened. Any key's release is handled.
    if (play.dragging != 0 && host_.PointerOverResetSelection()) {
        CancelSelection();
    }
    if (play.anchorRow == kNoCell) {
        return kEventNotTaken;
    }
    ApplyDrag();
    return kEventTaken;
}

void GG_PROCESS::ApplyDrag() {
    GG_PLAY_COUNTERS& play = counters_;
    ApplySelection(play.anchorRow, play.anchorCol, play.hoverRow, play.hoverCol, play.tool);
    // The hover is kept, so the mark preview continues after the line is applied.
    play.dragging = 0;
    play.anchorRow = play.anchorCol = kNoCell;
    play.selectedCells.clear();
    keyboardLine_ = false;
    host_.SetResetSelectionReady(false);
}

void GG_PROCESS::CancelSelection() {
    GG_PLAY_COUNTERS& play = counters_;
    // Unlike ApplyDrag, this also clears the hover cell.
    play.anchorRow = play.anchorCol = kNoCell;
    play.hoverRow = play.hoverCol = kNoCell;
    play.dragging = 0;
    play.selectedCells.clear();
    keyboardLine_ = false;
    host_.SetResetSelectionReady(false);
}

}  // namespace game
