// The slot of the one mode listener.
#include "engine/runtime/mode_listener.h"

namespace TAV {

namespace {

TIModeListener* listenerSlot = nullptr;

}  // namespace

void setModeListener(TIModeListener* listener) {
    listenerSlot = listener;
}

TIModeListener* modeListener() {
    return listenerSlot;
}

}  // namespace TAV
