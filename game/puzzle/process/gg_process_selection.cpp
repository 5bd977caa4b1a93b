// Applying a selected line: the reveal wave, rewards, hint earning, errors
// against the lives, and the win and loss triggers; using a hint.
#include "game/puzzle/process/gg_process.h"

namespace game {

bool GG_PROCESS::ApplySelection(int row1, int col1, int row2, int col2, int tool) {
    float delay = 0.0f;
    for (GG_ELEMENT* cell : CellsOnLine(row1, col1, row2, col2)) {
        // Open cells are skipped without adding delay, so the wave has no gaps.
        if (cell->Resolved()) {
            continue;
        }
        OpenCell(*cell, tool, delay);
        delay += revealStep_;
    }
    RunWinTest();
    return true;
}

void GG_PROCESS::OpenCell(GG_ELEMENT& cell, int tool, float delay) {
    // The first cell of the wave shows at once and plays its sound now.
    const bool first = delay == 0.0f;
    const int result = tool == kToolFill ? cell.Fill(delay) : cell.Cross(delay);
    if (cell.IsFilled()) {
        openedFilled_.push_back(&cell);
    }
    if (result == OPEN_CORRECT) {
        if (cell.IsFilled()) {
            PayReward(cell);
        }
        board_.UpdateClues(cell.row, cell.col);
        PlayFirstSound(cell.IsFilled() ? kSoundFilledOpened : kSoundEmptyOpened, first, cell);
        return;
    }
    // A crossed filled cell still pays its basic reward, never its bonus.
    if (cell.IsFilled()) {
        counters_.sunimeEarned += counters_.sunimeOne;
        counters_.sunimeShown += counters_.sunimeOne;
    }
    CountError();
    board_.UpdateClues(cell.row, cell.col);
    PlayFirstSound(kSoundError, first, cell);
}

void GG_PROCESS::PlayFirstSound(std::string_view sound, bool first, GG_ELEMENT& cell) {
    if (first) {
        host_.PlaySound(sound);
    }
    cell.revealSound = sound;
}

void GG_PROCESS::PayReward(GG_ELEMENT& cell) {
    counters_.sunimeEarned += counters_.sunimeOne;
    counters_.sunimeShown += counters_.sunimeOne;
    if (cell.bonus != 0) {
        host_.StartBonusFlight(cell);
        counters_.sunimeEarned += counters_.sunimeBonus;
    }
    EarnHint();
}

void GG_PROCESS::EarnHint() {
    if (counters_.hints >= counters_.maxHints) {
        return;
    }
    // The next threshold is (hintsEarned + 1) / (maxHints + 1) of the filled
    // cells, passed strictly; compared in integers so that exact fractions
    // such as 3/5 are never passed by a rounding error.
    const long long opened = static_cast<long long>(openedFilled_.size());
    const long long filled = static_cast<long long>(filledCells_.size());
    if (opened * (counters_.maxHints + 1) <= filled * (counters_.hintsEarned + 1)) {
        return;
    }
    if (counters_.inAppEdition == 0) {
        ++counters_.hintsEarned;
        ++counters_.hints;
    }
    host_.ShowHints(counters_.hints);
}

void GG_PROCESS::CountError() {
    ++counters_.errors;
    host_.AddErrorMark();
    if (counters_.errors >= counters_.lives && counters_.finished == 0) {
        counters_.finished = 1;
        host_.LoseLevel();
    }
}

void GG_PROCESS::RunWinTest() {
    if (Loaded() && OpenedShare() >= 1.0 && counters_.finished == 0) {
        counters_.finished = 1;
        host_.WinLevel();
    }
}

void GG_PROCESS::TestWin() {
    RunWinTest();
}

void GG_PROCESS::UseHint() {
    GG_ELEMENT* cell = ChooseHintCell();
    if (cell == nullptr) {
        return;
    }
    counters_.inputBlocked = 1;
    host_.StartHintFlight(*cell);
    if (counters_.inAppEdition == 0 && counters_.hints > 0) {
        --counters_.hints;
        ++counters_.hintsUsed;
    }
    host_.ShowHints(counters_.hints);
    host_.SetStoreCallToAction(counters_.hints == 0);
}

void GG_PROCESS::HintArrived(GG_ELEMENT& cell) {
    counters_.inputBlocked = 0;
    ApplySelection(cell.row, cell.col, cell.row, cell.col, kToolFill);
    host_.HintUsed();
}

}  // namespace game
