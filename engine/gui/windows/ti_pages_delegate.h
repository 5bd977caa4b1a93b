// TIPagesDelegate: what a paged grid tells the window that shows it: a swipe
// began, and the page changed. Windows override what they need.
#pragma once

namespace TAV {

class TIPagesDelegate {
public:
    virtual ~TIPagesDelegate() = default;
    virtual void onSwipeStarted() {}
    virtual void onPageChanged(int page) { static_cast<void>(page); }
};

}  // namespace TAV
