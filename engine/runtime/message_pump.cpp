// Platform events into input state and hook calls.
#include "engine/runtime/message_pump.h"

#include "engine/runtime/platform.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_input.h"
#include "engine/runtime/tc_window.h"

namespace TAV {

namespace {

using platform::Event;

// Without a window the client position is passed on unchanged as the game position.
TS_POINT screenToGame(TS_POINT client) {
    return tcWINDOW != nullptr ? tcWINDOW->screenToGame(client) : client;
}

// Key events need the input object; without one they are dropped, because
// there is no state to keep them in.
void applyInputEvent(const Event& event, TC_INPUT& input) {
    switch (event.type) {
        case Event::Type::KeyDown:
            input.keyDown(event.key, event.text);
            break;
        // The pointer is moved to the button's position before the key goes down, so anything
        // reading the pointer on that key-down sees where the click was.
        case Event::Type::ButtonDown:
            input.placePointer(screenToGame(event.position));
            input.keyDown(event.key);
            break;
        case Event::Type::KeyUp:
            input.keyUp(event.key);
            break;
        case Event::Type::ButtonUp:
            input.placePointer(screenToGame(event.position));
            input.keyUp(event.key);
            break;
        case Event::Type::Text:
            // Not a key: only the typed text changes; listeners hear key 0.
            input.setTypedText(event.text);
            callCallback(onKeyDown, callbackArgument(0));
            break;
        case Event::Type::MouseMove: {
            const TS_POINT game = screenToGame(event.position);
            input.mouseMove(game.x, game.y);
            break;
        }
        // Expose reaches here and changes no input state; it only counts toward a repaint in
        // pumpWindowMessages.
        default:
            break;
    }
}

// Window events fire their hooks even without an input object; every other event needs tcINPUT and
// is dropped without one.
void applyEvent(const Event& event) {
    switch (event.type) {
        case Event::Type::Activate:
            callCallback(onActivate);
            break;
        case Event::Type::Deactivate:
            callCallback(onDeactivate);
            break;
        case Event::Type::CloseRequest:
            callCallback(onClose);
            break;
        default:
            if (tcINPUT != nullptr) {
                applyInputEvent(event, *tcINPUT);
            }
            break;
    }
}

}  // namespace

// Drains the queue until pollEvent returns false, counting every event, dropped ones too; repaint,
// once set, stays set for the rest of the pump, so MouseMove, Expose, KeyDown gives count 3 and
// repaint true.
PumpedMessages pumpWindowMessages() {
    platform::Platform& desktop = platform::current();
    PumpedMessages pumped;
    Event event;
    while (desktop.pollEvent(event)) {
        pumped.count += 1;
        pumped.repaint = pumped.repaint || event.type == Event::Type::Expose || event.type == Event::Type::Activate ||
                         event.type == Event::Type::Deactivate;
        applyEvent(event);
    }
    return pumped;
}

}  // namespace TAV
