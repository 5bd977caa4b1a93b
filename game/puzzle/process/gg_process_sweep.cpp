// The end-of-level sweep: two points moving diagonally over the picture,
// starting each filled cell's finale animation as the line between them passes.
#include <algorithm>
#include <cmath>

#include "engine/scene/engine_bot.h"
#include "engine/scene/tc_bot_move_on.h"
#include "game/puzzle/process/gg_process.h"

namespace game {

float GG_PROCESS::StartSweep(float speed, const TAV::TC_CALLBACK* onFinished) {
    if (settings_ == nullptr) {
        return 0.0f;
    }
    sweepRunning_ = true;
    for (GG_ELEMENT* cell : filledCells_) {
        cell->finaleStarted = 0;
    }
    // The segment runs through the grid's top-left corner at 45 degrees and
    // travels by the board's larger side, so it crosses the whole picture.
    const TAV::TS_VECTOR2 origin = settings_->GridOrigin();
    const int reach = std::max(settings_->boardSize.x, settings_->boardSize.y);
    const float half = static_cast<float>(reach / 2);
    sweepA_.setPosition(origin.x + half, origin.y - half);
    sweepB_.setPosition(origin.x - half, origin.y + half);
    const float travel = static_cast<float>(reach);
    sweepBots_.push(new TAV::TC_BOT_MOVE_ON(0.0f, speed, &sweepA_, travel, travel));
    auto* last = new TAV::TC_BOT_MOVE_ON(0.0f, speed, &sweepB_, travel, travel);
    if (onFinished != nullptr) {
        last->setFinishCallback(*onFinished);
    }
    sweepBots_.push(last);
    return TAV::botDuration(0.0f, speed, std::sqrt(2.0f * travel * travel));
}

void GG_PROCESS::UpdateSweep() {
    if (!sweepRunning_) {
        return;
    }
    // The sweep ends the update after its last bot, once every cell it passed
    // has started its finale.
    if (sweepBots_.empty()) {
        sweepRunning_ = false;
        return;
    }
    sweepBots_.update();
    // The segment always spans the board across its diagonal, so a cell is
    // reached once the line through A and B has passed its centre. Testing
    // "passed" rather than "on the line" keeps a long frame from stepping
    // over a cell and leaving its finale unplayed.
    const TAV::TS_VECTOR2 front = sweepA_.getPosition();
    for (GG_ELEMENT* cell : filledCells_) {
        if (!cell->finaleAnim || cell->finaleAnim->playing() || cell->finaleStarted != 0) {
            continue;
        }
        const TAV::TS_VECTOR2 centre = cell->Centre();
        if (centre.x + centre.y <= front.x + front.y) {
            cell->finaleAnim->play();
            cell->finaleStarted = 1;
        }
    }
}

}  // namespace game
