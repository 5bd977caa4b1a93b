// TCSlideEffect: swipes and turns the pages of a paged grid. A press inside
// the slide rectangle starts a swipe that drags the grid's transform along
// the turn axis; the release decides: a quick horizontal swipe (within
// kQuickSwipeSeconds) of kSwipeTurnDistance or more turns one page, a slow one
// turns only when released beyond the limits, anything else springs back. A
// swipe that moved kSwipeSwallowDistance or more swallows the release, so no item under it is clicked. Page turns are
// transform bots in the effect's own list; a new press catches a sliding page.
#pragma once

#include <vector>

#include "engine/gui/windows/tc_slide_effect_delegate.h"
#include "engine/runtime/tc_callback.h"
#include "engine/runtime/ts_point.h"
#include "engine/runtime/ts_transform.h"
#include "engine/runtime/ts_vector.h"
#include "engine/scene/tc_base.h"
#include "engine/scene/tc_bot_list.h"

namespace TAV {

enum PageTurnType : int {
    kTurnHorizontal = 0,
    kTurnVertical = 1,
    kTurnMomental = 2,
};

// Grid and effect messages beyond update and draw.
inline constexpr int kPagesMessagePress = 47;
inline constexpr int kPagesMessageRelease = 48;
inline constexpr int kPagesMessagePointerMove = 49;
// What a swipe that consumed the release, or a clicked item, answers.
inline constexpr int kPagesTaken = -109;

inline constexpr float kDefaultTurnSpeed = 1500.0f;  // pixels per second
// Swipe rules.
inline constexpr float kSwipeTurnDistance = 100.0f;
inline constexpr double kQuickSwipeSeconds = 0.5;
inline constexpr float kSwipeSwallowDistance = 4.0f;
inline constexpr float kLimitInsetShare = 0.25f;

struct SlideRect {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
};

inline constexpr SlideRect kDefaultSlideRect{412.0f, 284.0f, 612.0f, 484.0f};

class TCSlideEffect : public TC_BASE {
public:
    TCSlideEffect();

    // 1 update; 47 press; 48 release (kPagesTaken when a swipe took it);
    // 49 pointer move; others 0.
    int message(int code, int a, int b, int c, void* data) override;

    // Animated at `speed`; false for a page that does not exist.
    bool turnTo(int page);
    // At once (on the bot's first update); false for a page that does not exist.
    bool jumpTo(int page);
    // One transform per page: the target moved left by a turn offset per page.
    void computePages();
    void computeLimits();
    // The end of a turn (the turn bot's finish callback).
    void pageReached();

    TC_BOT_LIST bots;
    bool enabled = true;
    int turnType = kTurnHorizontal;
    int pageCount = 1;
    float speed = kDefaultTurnSpeed;
    SlideRect slideRect = kDefaultSlideRect;
    TS_VECTOR2 turnOffset{1024.0f, 768.0f};
    TCSlideEffectDelegate* delegate = nullptr;
    TS_TRANSFORM* target = nullptr;
    TC_CALLBACK finishCallback;
    bool swiping = false;
    int currentPage = 0;
    int pendingPage = 0;
    TS_POINT lastPointer;
    double pressTime = 0.0;
    std::vector<TS_TRANSFORM> pageTransforms;
    TS_VECTOR2 leftLimit;
    TS_VECTOR2 rightLimit;

private:
    int onPress();
    int onRelease();
    int onPointerMove();
    // True when the gesture was a real swipe (moved far enough to swallow).
    bool endSwipe();
    int pageAfterSwipe(float offsetX) const;
    bool startTurn(int page, float time);
};

}  // namespace TAV
