// The ways out of a running level that the pause menu and the finish window
// share: a yes/no question before a restart or leaving, the heart check, and
// leaving behind the fade to the level list or the pack pages.
#pragma once

namespace game {

// Opens the question `first`, or `fallback` when there is no `first`; on yes
// runs `onYes`. False when neither question exists or is no question window.
bool askThen(const char* first, const char* fallback, void (*onYes)());

// Saves the profiles when hearts are refilling, so that leaving or
// restarting cannot lose the refill's progress.
void checkHeartsBeforeLeaving();

// Behind the fade: `closing` hides, the level is unloaded and its resources
// released, the tutorial closes, and the current pack's levels (or the pack
// pages) show.
void leaveLevelToLevels(const char* closing);
void leaveLevelToPacks(const char* closing);

// The level again from the start, with its tutorial when one is due.
void restartLevel();

}  // namespace game
