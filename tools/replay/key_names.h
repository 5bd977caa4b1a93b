// Key names of replay scripts and the engine's virtual-key codes they stand for.
#pragma once

#include <optional>
#include <string_view>

#include "engine/runtime/key_codes.h"

namespace replay {

// Mouse buttons as the engine numbers them.
inline constexpr int kLeftButton = TAV::kMouseLeft;
inline constexpr int kRightButton = TAV::kMouseRight;
inline constexpr int kMiddleButton = TAV::kMouseMiddle;

// "Escape", "Enter", "Space", "Backspace", "Tab", "Shift", "Ctrl", "End",
// "Home", "Left", "Up", "Right", "Down", "Insert", "Delete", "F1".."F12",
// one letter or one digit; case does not matter. Nullopt for anything else.
std::optional<int> keyCodeByName(std::string_view name);

// "left", "right" or "middle" (case does not matter).
std::optional<int> buttonByName(std::string_view name);

// The key that types this character on a US layout (letters, digits and the
// space), or nullopt: such characters arrive as text alone.
std::optional<int> keyCodeForCharacter(char16_t character);

}  // namespace replay
