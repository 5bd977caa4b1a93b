// Asking for a new profile's name through "Players_EditBox": the validator
// refuses names that belong to a profile already.
#pragma once

#include <string>

#include "engine/gui/windows/g_window_callback.h"
#include "engine/gui/windows/g_window_editbox.h"

namespace game {

// The longest profile name the entry takes.
inline constexpr int kProfileNameMaxLength = 15;

// Opens the name entry with the validator and `result`; null when the window
// list has no such edit box.
TAV::G_WINDOW_EDITBOX* openProfileNameEntry(TAV::UserCallback<void(bool, const std::u16string&)> result);

// The name entry; on OK the profile is created, selected and saved, then
// `afterCreated` runs. False when there is no name entry to ask with.
bool askForFirstProfile(void (*afterCreated)());

}  // namespace game
