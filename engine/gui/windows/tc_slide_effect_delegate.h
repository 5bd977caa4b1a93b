// TCSlideEffectDelegate: what the slide effect tells its owner (the paged
// grid): a swipe began, and a page turn arrived on a page.
#pragma once

namespace TAV {

class TCSlideEffectDelegate {
public:
    virtual ~TCSlideEffectDelegate() = default;
    virtual void onSwipeStarted() = 0;
    virtual void onPageReached(int page) = 0;
};

}  // namespace TAV
