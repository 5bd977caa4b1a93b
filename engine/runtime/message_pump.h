// The window message pump of the frame loop: applies every pending platform
// event to the input object and fires the window hooks.
#pragma once

namespace TAV {

// Takes every pending event without blocking. Keys and buttons (1 left,
// 2 right, 4 middle) go to tcINPUT, pointer moves through the window's
// screen-to-game conversion; activation, deactivation and close requests
// call onActivate, onDeactivate and onClose.
void pumpWindowMessages();

}  // namespace TAV
