// The engine's virtual key codes from SDL scancodes. Scancodes name physical
// keys, so the table holds whatever the keyboard layout; the characters a key
// types come separately, from SDL's text events.
#pragma once

#include <SDL_scancode.h>

namespace TAV::platform {

// The engine key code of a physical key, or 0 for a key the engine has no
// code for.
int engineKeyFromScancode(SDL_Scancode scancode);

// Mouse buttons 1 left, 2 right, 4 middle; 0 for any other button.
int engineKeyFromMouseButton(int sdlButton);

}  // namespace TAV::platform
