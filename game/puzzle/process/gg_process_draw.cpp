// Drawing the board: cells by shown state, lock overlays, finale animations,
// the clue numbers with their strikes, and the selection marks.
#include "engine/render/tc_font.h"
#include "engine/runtime/hot_spot.h"
#include "game/puzzle/process/gg_process.h"

namespace game {
namespace {

void drawIf(const TAV::G_SPRITE* sprite) {
    if (sprite != nullptr) {
        sprite->draw();
    }
}

bool finaleRunning(const GG_ELEMENT& cell) {
    return cell.finaleAnim && cell.finaleAnim->playing();
}

}  // namespace

void GG_PROCESS::Draw() {
    for (const auto& cell : cells_) {
        if (cell->state == EL_FILLED) {
            drawIf(cell->fillAnim.get());
        }
    }
    for (const auto& cell : cells_) {
        if (cell->state == EL_EMPTY) {
            drawIf(cell->crossAnim.get());
        }
    }
    for (const auto& cell : cells_) {
        // An open cell cannot be pressed anyway: a lock over it would hide the picture.
        if (cell->state == EL_INERT || (cell->locked != 0 && !cell->Resolved())) {
            drawIf(cell->lockOverlay.get());
        }
    }
    // While the end sweep runs the finales are drawn twice, so they glow over the picture.
    const int finalePasses = sweepRunning_ ? 2 : 1;
    for (int pass = 0; pass < finalePasses; ++pass) {
        for (const GG_ELEMENT* cell : openedFilled_) {
            if (finaleRunning(*cell)) {
                cell->finaleAnim->draw();
            }
        }
    }
    rowPainter_.Draw();
    columnPainter_.Draw();
    rowPainter_.DrawStrikes();
    columnPainter_.DrawStrikes();
}

void GG_PROCESS::DrawMark(const GG_ELEMENT& cell, int tool, int count, TAV::TC_FONT* font, TAV::TS_COLOR fontColor,
                          TAV::TS_VECTOR2 countShift) const {
    TAV::G_SPRITE* mark = tool == kToolFill ? settings_->selectionYes.get() : settings_->selectionNo.get();
    const TAV::TS_VECTOR2 centre = cell.Centre();
    if (mark != nullptr) {
        mark->transform()->setPosition(centre.x, centre.y);
        mark->draw();
    }
    if (font == nullptr || count <= 0) {
        return;
    }
    const int previousAlignment = font->alignment();
    font->setAlignment(TAV::kHotSpotCenter);
    font->setColor(fontColor);
    font->drawNarrowText(centre.x + countShift.x, centre.y + countShift.y, "%i", count);
    font->setAlignment(previousAlignment);
}

void GG_PROCESS::DrawSelectionMarks(TAV::TC_FONT* font, TAV::TS_COLOR fontColor, TAV::TS_VECTOR2 countShift) const {
    if (settings_ == nullptr) {
        return;
    }
    const std::vector<GG_ELEMENT*>& selected = counters_.selectedCells;
    const bool dragging = counters_.dragging != 0;
    if (dragging) {
        for (size_t index = 0; index + 1 < selected.size(); ++index) {
            DrawMark(*selected[index], counters_.tool, static_cast<int>(index + 1), font, fontColor, countShift);
        }
    }
    const GG_ELEMENT* hover = CellAt(counters_.hoverRow, counters_.hoverCol);
    if (hover == nullptr) {
        return;
    }
    if (dragging) {
        DrawMark(*hover, counters_.tool, static_cast<int>(selected.size()), font, fontColor, countShift);
        return;
    }
    // Without a drag the mark previews the tool a left press would use.
    DrawMark(*hover, PressTool(TAV::kMouseLeft), 0, font, fontColor, countShift);
}

}  // namespace game
