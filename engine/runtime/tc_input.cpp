// Key-state ageing, the typed-text buffer and the input hooks.
#include "engine/runtime/tc_input.h"

#include <algorithm>

#include "engine/runtime/hooks.h"

namespace TAV {

// The live input object; set by the constructor and cleared by the destructor only while it still
// points at that same object.
TC_INPUT* tcINPUT = nullptr;
const TS_POINT* tcMOUSE_POSITION = nullptr;

namespace {

// Keys whose key-down leaves the typed text as it was; every other valid key replaces it, even
// with empty text.
constexpr std::array kControlKeys{kKeyBackspace, kKeyEnter,  kKeyShift,     kKeyCtrl,    kKeyEscape,
                                  kKeyEnd,       kKeyHome,   kKeyArrowLeft, kKeyArrowUp, kKeyArrowRight,
                                  kKeyArrowDown, kKeyInsert, kKeyDelete};

// Auto-repeat counts a held key up from here (as a signed byte, so a released
// key that comes down again before the next update goes from 255 to 0).
constexpr int8_t kRepeatCountLimit = 120;

bool validCode(int code) {
    return code >= 0 && code < TC_INPUT::kKeyCount;
}

void reportBadCode(const char* operation, int code) {
    reportError(std::string("Input: ") + operation + " with key code " + std::to_string(code) +
                " outside 0..255 ignored");
}

// A repeated key-down counts the slot up: 0 becomes 1, 1 becomes 2, and so on up to 121; a slot at
// 121 to 127 drops back to 2.
uint8_t repeatedKeyState(uint8_t state) {
    if (static_cast<int8_t>(state) <= kRepeatCountLimit) {
        return static_cast<uint8_t>(state + 1);
    }
    return kKeyHeldFirst;
}

// One update with no key event moves a slot on: released becomes up, up stays up, pressed 1
// becomes 2, and a held count reaching 125 goes back to 2.
uint8_t agedKeyState(uint8_t state) {
    if (state == kKeyReleased) {
        return kKeyUp;
    }
    if (state == kKeyUp) {
        return kKeyUp;
    }
    return state >= kKeyHeldLast ? kKeyHeldFirst : static_cast<uint8_t>(state + 1);
}

}  // namespace

TC_INPUT::TC_INPUT() {
    tcINPUT = this;
    tcMOUSE_POSITION = &position_;
}

TC_INPUT::~TC_INPUT() {
    if (tcINPUT == this) {
        tcINPUT = nullptr;
        tcMOUSE_POSITION = nullptr;
    }
}

void TC_INPUT::keyDown(int code, const std::u16string& text) {
    if (!validCode(code)) {
        reportBadCode("key down", code);
        return;
    }
    lastKey_ = code;
    // Shift writes the Caps Lock slot too, as a fresh press rather than a repeat count.
    if (code == kKeyShift) {
        states_[kKeyShift] = states_[kKeyCapsLock] = kKeyPressed;
    } else {
        states_[code] = repeatedKeyState(states_[code]);
    }
    if (!isControlKey(code)) {
        setTypedText(text);
    }
    callCallback(onKeyDown, callbackArgument(code));
}

void TC_INPUT::keyUp(int code) {
    if (!validCode(code)) {
        reportBadCode("key up", code);
        return;
    }
    if (code == kKeyShift) {
        states_[kKeyShift] = states_[kKeyCapsLock] = kKeyReleased;
    } else {
        states_[code] = kKeyReleased;
    }
    callCallback(onKeyUp, callbackArgument(code));
}

void TC_INPUT::setTypedText(const std::u16string& text) {
    // Cleared first so a shorter text leaves no tail of an earlier one; longer text is cut to six
    // units.
    typedText_.fill(u'\0');
    std::copy_n(text.begin(), std::min(text.size(), kTypedTextCapacity), typedText_.begin());
}

void TC_INPUT::mouseMove(int x, int y) {
    previousPosition_ = position_;
    position_ = {x, y};
    callCallback(onMouseMove);
}

void TC_INPUT::placePointer(TS_POINT position) {
    if (position != position_) {
        previousPosition_ = position_;
        position_ = position;
    }
}

void TC_INPUT::endUpdate() {
    // Zeroing only the first unit is enough: typedText stops at the first NUL, so it reads empty.
    lastKey_ = 0;
    typedText_[0] = u'\0';
    for (int code = 0; code < kKeyCount; ++code) {
        // The Caps Lock slot only mirrors Shift: it keeps its 1 while Shift is held.
        if (code == kKeyCapsLock && states_[code] != kKeyReleased) {
            continue;
        }
        states_[code] = agedKeyState(states_[code]);
    }
}

uint8_t TC_INPUT::state(int code) const {
    // Codes outside 0..255 read as up without a report, unlike in keyDown and keyUp.
    return validCode(code) ? states_[code] : kKeyUp;
}

bool TC_INPUT::isControlKey(int code) {
    return std::find(kControlKeys.begin(), kControlKeys.end(), code) != kControlKeys.end();
}

std::u16string TC_INPUT::typedText() const {
    // A full six-unit buffer has no NUL, so find returns end and all six units are kept.
    const auto end = std::find(typedText_.begin(), typedText_.end(), u'\0');
    return std::u16string(typedText_.begin(), end);
}

}  // namespace TAV
