// TCSlideEffect: the swipe gesture and the page-turn bots.
#include "engine/gui/windows/tc_slide_effect.h"

#include <cmath>

#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_input.h"
#include "engine/runtime/tc_timer.h"
#include "engine/scene/tc_bot_transform.h"

namespace TAV {

namespace {

// This adapts the callback signature: the void pointer is the effect bound in the constructor.
int pageReachedThunk(void* effect) {
    static_cast<TCSlideEffect*>(effect)->pageReached();
    return 0;
}

TS_POINT currentPointer() {
    return tcINPUT != nullptr ? tcINPUT->position() : TS_POINT{};
}

double frameTimerSeconds() {
    return tcFRAME_TIMER != nullptr ? static_cast<double>(tcFRAME_TIMER->total()) : 0.0;
}

// The test is strict, so a press exactly on the rectangle's edge starts no swipe.
bool isStrictlyInside(const SlideRect& rect, TS_POINT point) {
    const float x = static_cast<float>(point.x);
    const float y = static_cast<float>(point.y);
    return rect.x0 < x && x < rect.x1 && rect.y0 < y && y < rect.y1;
}

}  // namespace

TCSlideEffect::TCSlideEffect() {
    // The callback is bound once and shared by every turn bot, so each finished turn calls
    // pageReached.
    finishCallback = TC_CALLBACK{this, "page_reached", &pageReachedThunk};
}

int TCSlideEffect::message(int code, int, int, int, void*) {
    switch (code) {
        case kMessageUpdate:
            // The update message advances the turn bots, and the gesture codes go to their
            // handlers. Unknown codes return 0.
            bots.update();
            return 0;
        case kPagesMessagePress:
            return onPress();
        case kPagesMessageRelease:
            return onRelease();
        case kPagesMessagePointerMove:
            return onPointerMove();
        default:
            return 0;
    }
}

int TCSlideEffect::onPress() {
    // Returns 0 even when a swipe starts, so the press still reaches other handlers. Clearing the
    // bots stops a running turn, so the drag starts from where the page is now.
    if (!enabled || turnType == kTurnMomental || !isStrictlyInside(slideRect, currentPointer())) {
        return 0;
    }
    swiping = true;
    lastPointer = currentPointer();
    pressTime = frameTimerSeconds();
    bots.clear();
    if (delegate != nullptr) {
        delegate->onSwipeStarted();
    }
    return 0;
}

int TCSlideEffect::onPointerMove() {
    if (!swiping || target == nullptr) {
        return 0;
    }
    const TS_POINT pointer = currentPointer();
    // Only one axis follows the pointer: horizontal turns use x, and every other type uses y. Each
    // move adds the step since the last pointer position.
    const float dx = turnType == kTurnHorizontal ? static_cast<float>(pointer.x - lastPointer.x) : 0.0f;
    const float dy = turnType == kTurnHorizontal ? 0.0f : static_cast<float>(pointer.y - lastPointer.y);
    target->offsetPosition(dx, dy);
    lastPointer = pointer;
    return 0;
}

int TCSlideEffect::onRelease() {
    if (!swiping) {
        return 0;
    }
    swiping = false;
    // kPagesTaken is returned only after a long enough drag; a short one returns 0 and the release
    // can act as a click.
    return endSwipe() ? kPagesTaken : 0;
}

bool TCSlideEffect::endSwipe() {
    const bool turnRunning = !bots.empty();
    const bool pageKnown = currentPage >= 0 && currentPage < static_cast<int>(pageTransforms.size());
    // There is no turn while a bot is still listed, there is no target, or currentPage has no
    // transform.
    if (turnRunning || target == nullptr || !pageKnown) {
        return false;
    }
    const TS_VECTOR3 world = target->world().position;
    const TS_VECTOR3& page = pageTransforms[static_cast<size_t>(currentPage)].position;
    // The offset is how far the drag has moved the target's world position from the current page's
    // transform.
    const float offsetX = world.x - page.x;
    const float offsetY = world.y - page.y;
    // When the chosen page is out of range, turnTo refuses it and the target slides back to the
    // current page instead.
    if (!turnTo(pageAfterSwipe(offsetX))) {
        turnTo(currentPage);
    }
    const float along = turnType == kTurnHorizontal ? std::fabs(offsetX) : std::fabs(offsetY);
    // The result depends only on the drag length along the turn axis, not on whether the page
    // changed.
    return along >= kSwipeSwallowDistance;
}

// Only horizontal swipes change pages. A quick swipe turns by its direction alone; a slow one
// turns only when released beyond a limit. Example: page 2 with a quick negative drag of at least
// kSwipeTurnDistance gives 3.
int TCSlideEffect::pageAfterSwipe(float offsetX) const {
    if (turnType != kTurnHorizontal || std::fabs(offsetX) < kSwipeTurnDistance) {
        return currentPage;
    }
    if (frameTimerSeconds() - pressTime <= kQuickSwipeSeconds) {
        // Dragged left (negative offset) brings the next page in.
        return offsetX < 0.0f ? currentPage + 1 : currentPage - 1;
    }
    const float releaseX = static_cast<float>(currentPointer().x);
    // Releasing left of leftLimit brings the next page, and releasing right of rightLimit brings
    // the previous one. Only the x limits are compared.
    if (releaseX < leftLimit.x) {
        return currentPage + 1;
    }
    if (releaseX > rightLimit.x) {
        return currentPage - 1;
    }
    return currentPage;
}

bool TCSlideEffect::turnTo(int page) {
    // The page must be below both pageCount and the number of computed transforms.
    if (page < 0 || page >= pageCount || target == nullptr) {
        return false;
    }
    if (page >= static_cast<int>(pageTransforms.size())) {
        return false;
    }
    const TS_VECTOR3& goal = pageTransforms[static_cast<size_t>(page)].position;
    float distance = 0.0f;
    if (turnType == kTurnHorizontal) {
        // Time is distance over speed: 400 px at a speed of 800 takes 0.5 s. A turn type that is
        // neither horizontal nor vertical keeps distance 0 and turns instantly.
        distance = std::fabs(goal.x - target->position.x);
    } else if (turnType == kTurnVertical) {
        distance = std::fabs(goal.y - target->position.y);
    }
    return startTurn(page, distance / speed);
}

bool TCSlideEffect::jumpTo(int page) {
    // A negative page has no transform to jump to: refused like any other.
    if (page < 0 || page >= pageCount || page >= static_cast<int>(pageTransforms.size())) {
        return false;
    }
    return startTurn(page, 0.0f);
}

bool TCSlideEffect::startTurn(int page, float time) {
    // pendingPage becomes currentPage only when the bot finishes and calls pageReached, so
    // currentPage keeps the old page during a turn.
    pendingPage = page;
    auto* turn = new TC_BOT_TRANSFORM(time, target, pageTransforms[static_cast<size_t>(page)], 0.0f);
    turn->setFinishCallback(finishCallback);
    bots.push(turn);
    return true;
}

void TCSlideEffect::pageReached() {
    currentPage = pendingPage;
    if (delegate != nullptr) {
        delegate->onPageReached(currentPage);
    }
}

void TCSlideEffect::computePages() {
    pageTransforms.clear();
    // Page n is the target's transform shifted left by n times turnOffset.x, with no parent.
    // Example: x = 100 and turnOffset.x = 300 give pages at 100, -200 and -500.
    TS_TRANSFORM base = target != nullptr ? *target : TS_TRANSFORM{};
    base.parent = nullptr;
    for (int page = 0; page < pageCount; ++page) {
        TS_TRANSFORM pageTransform = base;
        pageTransform.position.x -= static_cast<float>(page) * turnOffset.x;
        pageTransforms.push_back(pageTransform);
    }
}

void TCSlideEffect::computeLimits() {
    // The inset is a share of the rectangle's width for both turn types. Example: x0 = 100 and x1
    // = 900 give an inset of 800 times kLimitInsetShare.
    const float inset = std::fabs(slideRect.x0 - slideRect.x1) * kLimitInsetShare;
    switch (turnType) {
        case kTurnHorizontal:
            leftLimit = {slideRect.x0 + inset, slideRect.y0};
            rightLimit = {slideRect.x1 - inset, slideRect.y1};
            break;
        case kTurnVertical:
            leftLimit = {slideRect.x0, slideRect.y0 + inset};
            rightLimit = {slideRect.x1, slideRect.y1 - inset};
            break;
        default:
            leftLimit = {};
            rightLimit = {};
            break;
    }
}

}  // namespace TAV
