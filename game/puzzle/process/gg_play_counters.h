// GG_PLAY_COUNTERS: the running counters of one played level. The gameplay
// scene owns them; the play process reads and changes them through a reference.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

class GG_ELEMENT;

// Tools of a press.
inline constexpr int kToolCross = 0;
inline constexpr int kToolFill = 1;

inline constexpr int kNoCell = -1;

inline constexpr int kDefaultLives = 6;
inline constexpr int kDefaultMaxHints = 4;

struct GG_PLAY_COUNTERS {
    // Errors allowed: the player's item count "errors".
    int lives = kDefaultLives;
    // "max_hints" of the game process settings.
    int maxHints = kDefaultMaxHints;
    // Reward per correctly opened filled cell ("sunime_one").
    int sunimeOne = 0;
    // Extra reward per bonus cell ("sunime_bonus").
    int sunimeBonus = 0;
    // Tool of the current press: kToolFill or kToolCross.
    int tool = kToolFill;
    // Board and selection ignore the pointer (hint flight, dialogs, level end).
    uint8_t inputBlocked = 0;
    // The edition sells in-app purchases: hints are neither earned nor spent.
    uint8_t inAppEdition = 0;

    float elapsed = 0.0f;
    int errors = 0;
    int hintsEarned = 0;
    int hints = 0;
    int hintsUsed = 0;
    int sunimeEarned = 0;

    uint8_t pointerOverBoard = 0;
    // A press started on a cell and has not been released.
    uint8_t dragging = 0;
    // Win or loss was triggered; there is never a second trigger.
    uint8_t finished = 0;
    int anchorRow = kNoCell;
    int anchorCol = kNoCell;
    int hoverRow = kNoCell;
    int hoverCol = kNoCell;
    // Cells from the anchor to the hover cell while dragging (owned by the process).
    std::vector<GG_ELEMENT*> selectedCells;
    // The reward counter drawn on screen; bonus flights add to it on arrival.
    int sunimeShown = 0;

    // What a level unload returns to zero: time, errors, hints, rewards.
    void ResetLevelCounters() {
        elapsed = 0.0f;
        errors = hintsEarned = hints = hintsUsed = sunimeEarned = sunimeShown = 0;
    }
};

}  // namespace game
