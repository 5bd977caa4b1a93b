// G_WINDOW's way in and way out: the transition bots that move the placement,
// fade the tint and fire the end-of-opening and end-of-closing handlers.
#include "engine/gui/windows/g_window.h"

#include "engine/gui/windows/g_window_placement.h"
#include "engine/scene/tc_bot_color.h"
#include "engine/scene/tc_bot_move.h"
#include "engine/scene/tc_bot_sleep.h"
#include "engine/scene/tt_bot_sleep.h"

namespace TAV {

namespace {

// A momental way in parks the window off screen until its delay has passed.
constexpr float kParkedOffScreen = -1000.0f;
constexpr float kSpeedFromTime = 0.0f;

}  // namespace

void G_WINDOW::show(bool immediate) {
    if (open) {
        return;
    }
    transitionBots.clear();
    keyFocus.clear();
    onBeforeShow();
    callIfSet(showBegin);
    closed = false;
    open = true;
    busy = true;
    addShowBots(immediate);
    onShowStarted();
    callIfSet(showStarted);
}

void G_WINDOW::addShowBots(bool immediate) {
    float time = timeShow;
    if (typeOpen == kShowMomental || immediate) {
        time = 0.0f;
        placement.transform.position = {kParkedOffScreen, kParkedOffScreen, 0.0f};
        transitionBots.push(new TT_BOT_SLEEP<TS_TRANSFORM3_AUTO>(delayShow, &placement, rest));
    } else if (typeOpen != kShowFade) {
        const TS_VECTOR3& goal = rest.transform.position;
        transitionBots.push(
            new TC_BOT_MOVE(time, kSpeedFromTime, &placement.transform, goal.x, goal.y, 0.0f, delayShow));
    }
    transitionBots.push(new TC_BOT_SLEEP(delayShow + time, &shownCallback, 0));
    addTintFade(startColor, endColor, delayShow, time);
}

int G_WINDOW::hide(bool immediate) {
    if (!open) {
        return 0;
    }
    onBeforeHide();
    callIfSet(hideBegin);
    busy = true;
    addHideBots(immediate);
    const int result = onHideStarted();
    return hideStarted.isSet() ? hideStarted() : result;
}

void G_WINDOW::addHideBots(bool immediate) {
    float time = timeHide;
    if (typeClose == kShowMomental || immediate) {
        time = 0.0f;
        transitionBots.push(new TT_BOT_SLEEP<TS_TRANSFORM3_AUTO>(delayHide, &placement, closeEnd));
    } else if (typeClose != kShowFade) {
        const TS_VECTOR3& goal = closeEnd.transform.position;
        transitionBots.push(
            new TC_BOT_MOVE(time, kSpeedFromTime, &placement.transform, goal.x, goal.y, goal.z, delayHide));
    }
    addTintFade(endColor, startColor, delayHide, time);
    transitionBots.push(new TC_BOT_SLEEP(delayHide + time, &hiddenCallback, 0));
}

void G_WINDOW::addTintFade(TS_COLOR from, TS_COLOR to, float delay, float time) {
    if (background == nullptr || startColor == endColor) {
        return;
    }
    background->setColor(from);
    transitionBots.push(new TC_BOT_COLOR(time, background.get(), to, delay));
}

void G_WINDOW::finishShowing() {
    busy = false;
    onShown();
    callIfSet(shown);
}

void G_WINDOW::finishHiding() {
    // Back at the start of the way in, ready for the next opening.
    placeRelative(placement, openStart.relative.x, openStart.relative.y);
    closed = true;
    busy = false;
    open = false;
    onHidden();
    callIfSet(hidden);
    // A closed window's pictures go back to the repository: screens that are
    // not open hold no memory, and opening one again reloads them.
    if (closed) {
        unloadResources(false);
    }
}

}  // namespace TAV
