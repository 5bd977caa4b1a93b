// SaveFailureReport: tells the player's log once that progress cannot be
// saved, with the folder and the reason, instead of at every save.
#pragma once

#include <string>

namespace game {

class SaveFailureReport {
public:
    // A save worked: the next failure is news again.
    void saved() { reported_ = false; }
    // Reports the failure unless one was reported since the last save that
    // worked. `folder` may be empty when there is none to name.
    void failed(const std::string& folder, const std::string& reason);

private:
    bool reported_ = false;
};

}  // namespace game
