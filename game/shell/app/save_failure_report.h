// SaveFailureReport: tells the player once that progress cannot be saved,
// with the folder and the reason, in the log and in the game's own notice
// window, and once more when they start a level while it still fails.
#pragma once

#include <string>

namespace TAV {
class G_WINDOW_MANAGER;
}

namespace game {

inline constexpr const char* kSaveNoticeWindow = "Save_Notice";

class SaveFailureReport {
public:
    // A save worked: the next failure is news again.
    void saved();
    // Reports the failure unless one was reported since the last save that
    // worked. `folder` may be empty when there is none to name.
    void failed(const std::string& folder, const std::string& reason);
    // A level starts: a player still playing unsaved is reminded once.
    void levelStarted();
    // Opens the notice window when one is due (nothing when the window list
    // lacks it; loading said so).
    void showNoticeIfDue(TAV::G_WINDOW_MANAGER& windows);

private:
    bool reported_ = false;
    bool noticeDue_ = false;
    bool reminded_ = false;
    std::string folder_;
    std::string reason_;
};

}  // namespace game
