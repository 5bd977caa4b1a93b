// The play process's level: loading the cells, bonus cells and clues of a
// level, the cell lookups, and the per-frame work and drawing of the board.
#include "game/puzzle/process/gg_process.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"

namespace game {
namespace {

// Reports the failure with the level's name in quotes and returns false, so a loader can report
// and fail in one return statement.
bool fail(std::string_view levelName, const std::string& why) {
    TAV::reportError("Level: the file \"" + std::string(levelName) + "\" " + why);
    return false;
}

// Only these three cell types are accepted; ReadCells rejects the whole level on any other value.
bool isCellType(int type) {
    return type == EL_FILLED || type == EL_EMPTY || type == EL_INERT;
}

}  // namespace

GG_PROCESS::GG_PROCESS(GG_PLAY_COUNTERS& counters, GG_PROCESS_HOST& host) : counters_(counters), host_(host) {}

GG_PROCESS::~GG_PROCESS() = default;

bool GG_PROCESS::Load(pugi::xml_node gElements, const GG_LEVEL_SETTINGS& settings, const GG_BOARD_LOOKS& looks,
                      std::string_view levelName) {
    // Dropping the previous level first means a failed load leaves no cells, so Loaded() stays
    // false.
    Unload();
    const TAV::TS_POINT grid = settings.grid;
    const int rowStep = static_cast<int>(settings.elSize.y);
    const int columnStep = static_cast<int>(settings.elSize.x);
    // The row painter is given the y parts of the settings and the column painter the x parts.
    // Nothing of the level is kept yet, so this early return needs no Unload.
    if (!rowPainter_.Load(looks.numbersLeft, settings.shiftBlock.y, rowStep, grid.y, settings.block.y) ||
        !columnPainter_.Load(looks.numbersUp, settings.shiftBlock.x, columnStep, grid.x, settings.block.x)) {
        return fail(levelName, "cannot be shown: the clue numbers' look is incomplete");
    }
    // ReadCells and ChooseBonusCells read the settings through this pointer, so it must be set
    // before them.
    settings_ = &settings;
    revealStep_ = looks.revealStep;
    if (!ReadCells(gElements, looks.cells, levelName)) {
        // Discards the cells read before the bad element and sets settings_ back to null.
        Unload();
        return false;
    }
    // Bonus cells are drawn from filledCells_, which is complete only after ReadCells. The
    // painters keep pointers to the board's clue lines until Unload sets them back to null.
    ChooseBonusCells(levelName);
    board_.Build(cells_, grid.x, grid.y);
    rowPainter_.SetLines(&board_.rowClues, settings.corner);
    columnPainter_.SetLines(&board_.colClues, settings.corner);
    return true;
}

bool GG_PROCESS::ReadCells(pugi::xml_node gElements, const GG_CELL_LOOKS& looks, std::string_view levelName) {
    if (!gElements) {
        return fail(levelName, "has no \"gElements\"");
    }
    const int columns = settings_->columns();
    const int cellCount = columns * settings_->rows();
    for (pugi::xml_node element : gElements.children()) {
        // Non-element nodes and any elements past the grid's cell count are skipped. The loop goes
        // on but adds nothing more.
        if (element.type() != pugi::node_element || static_cast<int>(cells_.size()) == cellCount) {
            continue;
        }
        const int index = static_cast<int>(cells_.size());
        const int type = TAV::readInt(element.attribute("type"), 0);
        if (!isCellType(type)) {
            return fail(levelName,
                        "has a cell of unknown type " + std::to_string(type) + " at " + std::to_string(index));
        }
        // Cells are laid out row by row in document order: with 5 columns, index 7 is row 1,
        // column 2.
        auto cell = std::make_unique<GG_ELEMENT>(type, index / columns, index % columns);
        cell->Place(settings_->CellCentre(cell->row, cell->col), settings_->elSize);
        cell->SetLooks(looks);
        if (cell->IsFilled()) {
            // filledCells_ holds pointers into cells_. Each cell lives in its own heap object, so
            // the pointers stay valid when cells_ grows.
            filledCells_.push_back(cell.get());
        }
        cells_.push_back(std::move(cell));
    }
    // The board needs a complete grid: a short list would leave holes that
    // neither the clues nor the win test could account for.
    if (static_cast<int>(cells_.size()) < cellCount) {
        return fail(levelName, "has " + std::to_string(cells_.size()) +
                                   " cells in \"gElements\", fewer than its grid's " + std::to_string(cellCount));
    }
    return true;
}

void GG_PROCESS::ChooseBonusCells(std::string_view levelName) {
    std::vector<GG_ELEMENT*> candidates = filledCells_;
    size_t bonuses = settings_->bonuses;
    // More bonuses than filled cells cannot all be distinct: every filled
    // cell becomes a bonus cell and the level still loads.
    if (bonuses > candidates.size()) {
        TAV::reportError("Level: the file \"" + std::string(levelName) + "\" asks for " + std::to_string(bonuses) +
                         " bonuses but has " + std::to_string(candidates.size()) + " filled cells; using " +
                         std::to_string(candidates.size()));
        bonuses = candidates.size();
    }
    // Each pick is erased from the candidates, so no cell is chosen twice. With 4 filled cells and
    // 2 bonuses, the first pick comes from 4 cells and the second from the other 3.
    for (size_t chosen = 0; chosen < bonuses; ++chosen) {
        const int pick = Random().nextInt(0, static_cast<int>(candidates.size()));
        candidates[static_cast<size_t>(pick)]->bonus = 1;
        candidates.erase(candidates.begin() + pick);
    }
}

void GG_PROCESS::Unload() {
    // The selection points into cells_, so it is emptied before the cells are freed. The cursor
    // goes back to the top-left cell and is hidden until a key is used.
    counters_.selectedCells.clear();
    cells_.clear();
    filledCells_.clear();
    openedFilled_.clear();
    board_.Clear();
    rowPainter_.SetLines(nullptr, {});
    columnPainter_.SetLines(nullptr, {});
    sweepBots_.clear();
    sweepRunning_ = false;
    settings_ = nullptr;
    cursor_ = {0, 0};
    cursorShown_ = false;
    keyboardLine_ = false;
}

TAV::TC_RANDOM& GG_PROCESS::Random() const {
    // Falls back to the process's own generator when the engine has none. It is mutable so that
    // const lookups can draw from it.
    return TAV::tcRANDOM != nullptr ? *TAV::tcRANDOM : ownRandom_;
}

GG_ELEMENT* GG_PROCESS::CellAt(int row, int col) const {
    if (settings_ == nullptr || cells_.empty() || row < 0 || col < 0 || row >= settings_->rows() ||
        col >= settings_->columns()) {
        return nullptr;
    }
    // Row-major index: with 5 columns, row 2, column 3 is cell 13.
    return cells_[static_cast<size_t>(col + row * settings_->columns())].get();
}

std::vector<GG_ELEMENT*> GG_PROCESS::CellsOnLine(int row1, int col1, int row2, int col2) const {
    std::vector<GG_ELEMENT*> line;
    if (settings_ == nullptr) {
        return line;
    }
    // The longer difference picks the axis, and a tie gives a horizontal line. Only row1
    // (horizontal) or col1 (vertical) fixes the line, so the second position's other coordinate is
    // ignored.
    const bool vertical = std::abs(col2 - col1) < std::abs(row2 - row1);
    const int from = vertical ? row1 : col1;
    const int to = vertical ? row2 : col2;
    // Only the part inside the grid is walked, so far-off ends cost nothing.
    const int lineLength = vertical ? settings_->rows() : settings_->columns();
    // Clamps the span to the grid: from -3 to 10 on 5 columns walks 0..4. If the whole span lies
    // outside the grid, the result is empty.
    const int low = std::max(std::min(from, to), 0);
    const int high = std::min(std::max(from, to), lineLength - 1);
    if (low > high) {
        return line;
    }
    const int step = to >= from ? 1 : -1;
    const int first = step > 0 ? low : high;
    const int last = step > 0 ? high : low;
    // Walks from the first position towards the second and stops after last, so both ends are
    // included in either direction. For (2,4) to (2,1) this gives columns 4, 3, 2, 1 of row 2.
    for (int at = first;; at += step) {
        if (GG_ELEMENT* cell = vertical ? CellAt(at, col1) : CellAt(row1, at)) {
            line.push_back(cell);
        }
        if (at == last) {
            break;
        }
    }
    return line;
}

GG_ELEMENT* GG_PROCESS::ChooseHintCell() const {
    std::vector<GG_ELEMENT*> candidates;
    for (GG_ELEMENT* cell : filledCells_) {
        // Candidates are filled cells that are neither opened nor locked; one is picked uniformly.
        if (!cell->Resolved() && cell->locked == 0) {
            candidates.push_back(cell);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[static_cast<size_t>(Random().nextInt(0, static_cast<int>(candidates.size())))];
}

double GG_PROCESS::OpenedShare() const {
    // A level without filled cells has nothing left to find: it counts as complete.
    if (filledCells_.empty()) {
        return 1.0;
    }
    // openedFilled_ gains a cell each time OpenCell opens a filled cell, whether it was filled or
    // crossed. 3 of 12 gives 0.25, and the win needs 1.0.
    return static_cast<double>(openedFilled_.size()) / static_cast<double>(filledCells_.size());
}

void GG_PROCESS::Update() {
    // A level without any filled cell is won at once: its first update runs
    // the win test no selection would ever run.
    if (filledCells_.empty()) {
        // RunWinTest checks `finished`, so calling it on every frame still wins only once.
        RunWinTest();
    }
    rowPainter_.Update();
    columnPainter_.Update();
    UpdateSweep();
    for (auto& cell : cells_) {
        if (cell->revealDelay > 0.0f) {
            // A cell with a pending delay counts down by the frame time. At zero it shows its type
            // and plays the sound PlayFirstSound stored. Until then its animations do not run.
            cell->revealDelay -= TAV::frameDelta;
            if (cell->revealDelay <= 0.0f) {
                cell->revealDelay = 0.0f;
                cell->Reveal(cell->type);
                host_.PlaySound(cell->revealSound);
            }
        } else {
            cell->UpdateAnimations();
        }
    }
}

void GG_PROCESS::SetFinaleTemplate(const TAV::G_ANIMATION& finale) {
    // Needs a loaded level, because filledCells_ is empty before Load.
    for (GG_ELEMENT* cell : filledCells_) {
        cell->SetFinale(finale);
    }
}

void GG_PROCESS::LoadResources(const TAV::FontCatalogue& fonts) {
    rowPainter_.LoadResources(fonts);
    columnPainter_.LoadResources(fonts);
    for (auto& cell : cells_) {
        // Runs on the loaded cells only; a level loaded later has no textures bound until this is
        // called again.
        cell->BindTextures();
    }
}

void GG_PROCESS::ReleaseResources() {
    for (auto& cell : cells_) {
        cell->UnbindTextures();
    }
    rowPainter_.ReleaseResources();
    columnPainter_.ReleaseResources();
}

}  // namespace game
