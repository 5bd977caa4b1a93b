// The end-of-level sweep: two points moving diagonally over the picture,
// starting each filled cell's finale animation as the line between them passes.
#include <algorithm>
#include <cmath>

#include "engine/scene/engine_bot.h"
#include "engine/scene/tc_bot_move_on.h"
#include "game/puzzle/process/gg_process.h"

namespace game {
namespace {

// A little slack so cells exactly on the line are not missed by rounding.
constexpr float kSweepLineTolerance = 1.005f;

float pointDistance(TAV::TS_VECTOR2 a, TAV::TS_VECTOR2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

float GG_PROCESS::StartSweep(float speed, TAV::TC_CALLBACK* onFinished) {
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
    sweepBots_.update();
    const TAV::TS_VECTOR2 a = sweepA_.getPosition();
    const TAV::TS_VECTOR2 b = sweepB_.getPosition();
    const float reachLimit = pointDistance(a, b) * kSweepLineTolerance;
    for (GG_ELEMENT* cell : filledCells_) {
        if (!cell->finaleAnim || cell->finaleAnim->playing() || cell->finaleStarted != 0) {
            continue;
        }
        const TAV::TS_VECTOR2 centre = cell->Centre();
        if (pointDistance(centre, a) + pointDistance(centre, b) <= reachLimit) {
            cell->finaleAnim->play();
            cell->finaleStarted = 1;
        }
    }
}

}  // namespace game
