// The window message pump of the frame loop: applies every pending platform
// event to the input object and fires the window hooks.
#pragma once

namespace TAV {

// What one pump took: how many messages, and whether the picture on screen
// may be lost (exposed, resized, focus changed) and must be drawn again.
struct PumpedMessages {
    int count = 0;
    bool repaint = false;
};

// Takes every pending event without blocking. Keys and buttons (1 left,
// 2 right, 4 middle) go to tcINPUT, a button with its own position; pointer
// moves and button positions go through the window's screen-to-game
// conversion; activation, deactivation and close requests call onActivate,
// onDeactivate and onClose.
PumpedMessages pumpWindowMessages();

}  // namespace TAV
