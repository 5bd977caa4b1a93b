// GG_PROCESS_HOST: what the play process needs from the scene that owns it:
// the end of the level, the effects and controls around the board, sounds.
// The gameplay scene implements it; tests use a recording fake.
#pragma once

#include <string_view>

#include "engine/runtime/ts_vector.h"

namespace game {

class GG_ELEMENT;

// State of the fill/cross tool switch ("check_mode").
inline constexpr int kToolSwitchOff = 0;
inline constexpr int kToolSwitchOn = 1;
inline constexpr int kToolSwitchAbsent = -1;

class GG_PROCESS_HOST {
public:
    virtual ~GG_PROCESS_HOST() = default;

    // Called at most once per level (the process keeps `finished`).
    virtual void WinLevel() = 0;
    virtual void LoseLevel() = 0;

    // A correctly opened bonus cell: start the bonus flight from it; the
    // flight adds `sunimeBonus` to `sunimeShown` when it arrives.
    virtual void StartBonusFlight(const GG_ELEMENT& cell) = 0;
    // One more error: the error panel gains a mark unless it shows its maximum.
    virtual void AddErrorMark() = 0;
    // Row/column highlight through `centre` (on), or switched off.
    virtual void ShowHighlight(bool on, TAV::TS_VECTOR2 centre) = 0;
    // kToolSwitchOn, kToolSwitchOff or kToolSwitchAbsent.
    virtual int ToolSwitchState() const = 0;

    // The pointer lies over the reset-selection control (a release there
    // cancels the selection).
    virtual bool PointerOverResetSelection() const = 0;
    // The reset-selection control's look: it can take the selection, or rests.
    virtual void SetResetSelectionReady(bool ready) = 0;

    // The hint button and the store button show this hint count.
    virtual void ShowHints(int hints) = 0;
    // The store button's call to action (offered when no hint is left).
    virtual void SetStoreCallToAction(bool on) = 0;
    // The hint flight from the hint button to the cell; on arrival the scene
    // plays its finish particles and calls GG_PROCESS::HintArrived.
    virtual void StartHintFlight(const GG_ELEMENT& cell) = 0;
    // A hint opened its cell: statistic "hint_use", its trophy, the listeners.
    virtual void HintUsed() = 0;

    // Plays a sound of the "sounds" group when that group's volume is above 0;
    // a missing sound is skipped.
    virtual void PlaySound(std::string_view name) = 0;
};

}  // namespace game
