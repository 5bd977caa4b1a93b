// The slot of the one frame observer.
#include "engine/runtime/frame_observer.h"

namespace TAV {

namespace {

TIFrameObserver* observerSlot = nullptr;

}  // namespace

void setFrameObserver(TIFrameObserver* observer) {
    observerSlot = observer;
}

TIFrameObserver* frameObserver() {
    return observerSlot;
}

}  // namespace TAV
