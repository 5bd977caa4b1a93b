// The key table: SDL scancodes to the engine's key codes (key_codes.h).
// Only Backspace, Tab, Enter, Escape, Space and the digits share their values
// with SDL's key codes, so every key is listed here by its physical scancode.
#include "engine/platform/sdl_key_table.h"

#include <SDL_mouse.h>

#include <array>
#include <utility>

#include "engine/runtime/key_codes.h"

namespace TAV::platform {

namespace {

constexpr std::array<std::pair<SDL_Scancode, int>, 20> kNamedKeys{{
    {SDL_SCANCODE_BACKSPACE, kKeyBackspace},
    {SDL_SCANCODE_TAB, kKeyTab},
    {SDL_SCANCODE_RETURN, kKeyEnter},
    {SDL_SCANCODE_KP_ENTER, kKeyEnter},
    {SDL_SCANCODE_LSHIFT, kKeyShift},
    {SDL_SCANCODE_RSHIFT, kKeyShift},
    {SDL_SCANCODE_LCTRL, kKeyCtrl},
    {SDL_SCANCODE_RCTRL, kKeyCtrl},
    {SDL_SCANCODE_ESCAPE, kKeyEscape},
    {SDL_SCANCODE_SPACE, kKeySpace},
    {SDL_SCANCODE_PAGEUP, kKeyPageUp},
    {SDL_SCANCODE_PAGEDOWN, kKeyPageDown},
    {SDL_SCANCODE_END, kKeyEnd},
    {SDL_SCANCODE_HOME, kKeyHome},
    {SDL_SCANCODE_LEFT, kKeyArrowLeft},
    {SDL_SCANCODE_UP, kKeyArrowUp},
    {SDL_SCANCODE_RIGHT, kKeyArrowRight},
    {SDL_SCANCODE_DOWN, kKeyArrowDown},
    {SDL_SCANCODE_INSERT, kKeyInsert},
    {SDL_SCANCODE_DELETE, kKeyDelete},
}};

bool inRange(SDL_Scancode scancode, SDL_Scancode first, SDL_Scancode last) {
    return scancode >= first && scancode <= last;
}

}  // namespace

int engineKeyFromScancode(SDL_Scancode scancode) {
    if (inRange(scancode, SDL_SCANCODE_A, SDL_SCANCODE_Z)) {
        return kKeyLetterA + (scancode - SDL_SCANCODE_A);
    }
    // SDL orders the digit row 1 .. 9, 0.
    if (inRange(scancode, SDL_SCANCODE_1, SDL_SCANCODE_9)) {
        return kKeyDigit0 + 1 + (scancode - SDL_SCANCODE_1);
    }
    if (scancode == SDL_SCANCODE_0) {
        return kKeyDigit0;
    }
    if (inRange(scancode, SDL_SCANCODE_F1, SDL_SCANCODE_F12)) {
        return kKeyF1 + (scancode - SDL_SCANCODE_F1);
    }
    for (const auto& [named, code] : kNamedKeys) {
        if (named == scancode) {
            return code;
        }
    }
    return 0;
}

int engineKeyFromMouseButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return kMouseLeft;
        case SDL_BUTTON_RIGHT:
            return kMouseRight;
        case SDL_BUTTON_MIDDLE:
            return kMouseMiddle;
        default:
            return 0;
    }
}

}  // namespace TAV::platform
