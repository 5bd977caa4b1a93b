// Trophies won while the game runs: judged, paid, queued and announced.
#include "game/shell/app/trophy_announcer.h"

#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/g_condition.h"
#include "engine/player/g_trophy_list.h"
#include "engine/runtime/hooks.h"
#include "game/puzzle/trophies/trophy_award.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/app/profile_keeper.h"
#include "game/shell/app/screen_flow.h"

namespace game {

namespace {

// The trophy of that name when it can be judged by one measured value.
TAV::gTrophy* singleConditionTrophy(std::string_view name) {
    // The result is null when the game objects are missing, the name is unknown, or the trophy has
    // zero or several conditions.
    TAV::gTrophy* trophy = gameObjects != nullptr ? gameObjects->trophies->find(name) : nullptr;
    return trophy != nullptr && trophy->conditions.size() == 1 ? trophy : nullptr;
}

}  // namespace

void TrophyAnnouncer::award(TAV::gTrophy* trophy) {
    GG_PLAYER* profile = profiles_.current();
    if (trophy != nullptr && profile != nullptr && gameObjects != nullptr) {
        // The current profile's statistics, the queue, the trophy list and the pack count are
        // handed over, so the win is paid and queued in one step.
        showTrophy(*trophy, profile->statistics, queue_, *gameObjects->trophies, packCount());
    }
}

void TrophyAnnouncer::awardIfMet(TAV::gTrophy* trophy, const TAV::gCondition& measured) {
    // The trophy is awarded only when its evaluation against the measured condition succeeds.
    if (trophy->evaluate(measured)) {
        award(trophy);
    }
}

void TrophyAnnouncer::judge(std::string_view name, int value) {
    if (TAV::gTrophy* trophy = singleConditionTrophy(name)) {
        // The measured value takes the name of the trophy's only condition, so it is compared
        // against that condition.
        awardIfMet(trophy, TAV::gCondition::measuredInt(trophy->conditions.front().name, value));
    }
}

void TrophyAnnouncer::judge(std::string_view name, float value) {
    if (TAV::gTrophy* trophy = singleConditionTrophy(name)) {
        awardIfMet(trophy, TAV::gCondition::measuredFloat(trophy->conditions.front().name, value));
    }
}

void TrophyAnnouncer::announceNext() {
    // This expects the game objects to exist, since it dereferences them without a check.
    TAV::G_WINDOW_MANAGER& windows = *gameObjects->windows;
    const bool announcing = windows.findOpen(kTrophyGetWindow) != nullptr;
    // The queue is told whether "Trophy_Get" is open now, together with the frame time.
    TAV::gTrophy* trophy = queue_.nextToAnnounce(TAV::frameDelta, announcing);
    if (trophy == nullptr) {
        return;
    }
    // The trophy is passed to the window before it opens, and only if that window is a
    // TrophyShowingScreen.
    if (auto* screen = dynamic_cast<TrophyShowingScreen*>(windows.find(kTrophyGetWindow))) {
        screen->showTrophy(*trophy);
    }
    windows.open(kTrophyGetWindow, false);
}

void TrophyAnnouncer::reevaluateFor(GG_PLAYER* profile) {
    if (gameObjects != nullptr) {
        // The pack count is passed along because some trophies count packs.
        reevaluation_.forProfile(profile, *gameObjects->trophies, packCount());
    }
}

}  // namespace game
