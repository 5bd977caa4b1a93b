// TC_INPUT: the keyboard and mouse state the GUI and the game poll every
// update. One byte per virtual key code tells pressed, held (counting
// updates) or released; the typed text of the last key down; the mouse
// position in game pixels. The message pump feeds it and it fires the hooks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/runtime/key_codes.h"
#include "engine/runtime/ts_point.h"

namespace TAV {

// Key state bytes.
inline constexpr uint8_t kKeyUp = 0;
inline constexpr uint8_t kKeyPressed = 1;
inline constexpr uint8_t kKeyHeldFirst = 2;
inline constexpr uint8_t kKeyHeldLast = 125;
inline constexpr uint8_t kKeyReleased = 255;

class TC_INPUT {
public:
    static constexpr int kKeyCount = 256;
    static constexpr size_t kTypedTextCapacity = 6;

    // Publishes itself through tcINPUT and tcMOUSE_POSITION; the destructor
    // withdraws both.
    TC_INPUT();
    ~TC_INPUT();
    TC_INPUT(const TC_INPUT&) = delete;
    TC_INPUT& operator=(const TC_INPUT&) = delete;

    // A key (or mouse button 1, 2, 4) went down; text is what it typed. Codes
    // outside 0..255 are reported and ignored.
    void keyDown(int code, const std::u16string& text = {});
    void keyUp(int code);
    // Text typed without a key-down of its own: fills the typed text only.
    void setTypedText(const std::u16string& text);
    void mouseMove(int x, int y);
    // A button's own position: the pointer is there when its press or
    // release is heard, whether or not a move reported it first. No hook.
    void placePointer(TS_POINT position);
    // Ages the key states; called once per update before the message pump.
    void endUpdate();

    uint8_t state(int code) const;
    bool pressed(int code) const { return state(code) == kKeyPressed; }
    bool released(int code) const { return state(code) == kKeyReleased; }
    // Pressed or held: the key has gone down and not yet up.
    bool down(int code) const { return state(code) != kKeyUp && state(code) != kKeyReleased; }
    static bool isControlKey(int code);

    const TS_POINT& position() const { return position_; }
    const TS_POINT& previousPosition() const { return previousPosition_; }
    char16_t typedCharacter() const { return typedText_[0]; }
    std::u16string typedText() const;
    int lastKey() const { return lastKey_; }

private:
    std::array<uint8_t, kKeyCount> states_{};
    std::array<char16_t, kTypedTextCapacity> typedText_{};
    int lastKey_ = 0;
    TS_POINT position_;
    TS_POINT previousPosition_;
};

extern TC_INPUT* tcINPUT;
// The mouse position of tcINPUT, for quick reading (null without input).
extern const TS_POINT* tcMOUSE_POSITION;

}  // namespace TAV
