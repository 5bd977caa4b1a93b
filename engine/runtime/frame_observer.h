// TIFrameObserver: lets a tool that drives the whole game (scripted replays)
// act once per frame without taking any of the game's hook slots.
#pragma once

namespace TAV {

class TIFrameObserver {
public:
    virtual ~TIFrameObserver() = default;

    // Once per update step that is not paced away, before the frame timer
    // ticks and onUpdate runs: events injected here are pumped in the same
    // step, and a virtual clock moved here counts in this frame's frameDelta.
    virtual void beforeUpdate() = 0;

    // Once per draw step that draws, after onDraw and before the frame is
    // presented: the back buffer holds the finished picture.
    virtual void afterDraw() = 0;
};

// At most one observer; null removes it. Not owned.
void setFrameObserver(TIFrameObserver* observer);
TIFrameObserver* frameObserver();

}  // namespace TAV
