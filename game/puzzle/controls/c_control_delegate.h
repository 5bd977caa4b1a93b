// cControlDelegate: a listener told what the player did with the gameplay
// controls (the tutorial waits on these to end its steps).
#pragma once

namespace game {

class cControlDelegate {
public:
    virtual ~cControlDelegate() = default;
    virtual void OnStorePressed() = 0;
    virtual void OnHintUsed() = 0;
    virtual void OnToolSwitched() = 0;
    virtual void OnPausePressed() = 0;
    virtual void OnSelectionReset() = 0;
};

}  // namespace game
