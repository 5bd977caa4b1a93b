// The key table: SDL scancodes to the engine's Win32-style virtual key codes.
// Only Backspace, Tab, Enter, Escape, Space and the digits share their values
// with SDL's key codes, so every key is listed here by its physical scancode.
#include "engine/platform/sdl_key_table.h"

#include <SDL_mouse.h>

#include <array>
#include <utility>

namespace TAV::platform {

namespace {

constexpr int kFirstLetterCode = 'A';
constexpr int kFirstDigitCode = '0';
constexpr int kFirstFunctionKeyCode = 112;  // F1 .. F12 are 112 .. 123

constexpr std::array<std::pair<SDL_Scancode, int>, 20> kNamedKeys{{
    {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9},     {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_LSHIFT, 16},   {SDL_SCANCODE_RSHIFT, 16}, {SDL_SCANCODE_LCTRL, 17},  {SDL_SCANCODE_RCTRL, 17},
    {SDL_SCANCODE_ESCAPE, 27},   {SDL_SCANCODE_SPACE, 32},  {SDL_SCANCODE_PAGEUP, 33}, {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},      {SDL_SCANCODE_HOME, 36},   {SDL_SCANCODE_LEFT, 37},   {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39},    {SDL_SCANCODE_DOWN, 40},   {SDL_SCANCODE_INSERT, 45}, {SDL_SCANCODE_DELETE, 46},
}};

bool inRange(SDL_Scancode scancode, SDL_Scancode first, SDL_Scancode last) {
    return scancode >= first && scancode <= last;
}

}  // namespace

int engineKeyFromScancode(SDL_Scancode scancode) {
    if (inRange(scancode, SDL_SCANCODE_A, SDL_SCANCODE_Z)) {
        return kFirstLetterCode + (scancode - SDL_SCANCODE_A);
    }
    // SDL orders the digit row 1 .. 9, 0.
    if (inRange(scancode, SDL_SCANCODE_1, SDL_SCANCODE_9)) {
        return kFirstDigitCode + 1 + (scancode - SDL_SCANCODE_1);
    }
    if (scancode == SDL_SCANCODE_0) {
        return kFirstDigitCode;
    }
    if (inRange(scancode, SDL_SCANCODE_F1, SDL_SCANCODE_F12)) {
        return kFirstFunctionKeyCode + (scancode - SDL_SCANCODE_F1);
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
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 4;
        default:
            return 0;
    }
}

}  // namespace TAV::platform
