// The once-only report of saves that fail, and its notice window.
#include "game/shell/save_failure_report.h"

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/utf.h"

namespace game {

void SaveFailureReport::saved() {
    // After a save that works, the next failure is logged again and gets its notice and reminder
    // again.
    reported_ = false;
    noticeDue_ = false;
    reminded_ = false;
}

void SaveFailureReport::failed(const std::string& folder, const std::string& reason) {
    // Only the first failure since the last working save is logged and kept; later ones are
    // dropped until saved().
    if (reported_) {
        return;
    }
    reported_ = true;
    noticeDue_ = true;
    folder_ = folder;
    reason_ = reason;
    // An empty folder leaves the folder phrase out of the log line.
    const std::string where = folder.empty() ? std::string() : " in the folder \"" + folder + "\"";
    TAV::reportError("Shell: progress cannot be saved" + where + ": " + reason);
}

void SaveFailureReport::levelStarted() {
    // The first level started after a failure makes the notice due once more; reminded_ stops any
    // further reminders.
    if (reported_ && !reminded_) {
        reminded_ = true;
        noticeDue_ = true;
    }
}

void SaveFailureReport::showNoticeIfDue(TAV::G_WINDOW_MANAGER& windows) {
    // While a notice is already open, the notice stays due and is shown on a later call.
    if (!noticeDue_ || windows.findOpen(kSaveNoticeWindow) != nullptr) {
        return;
    }
    // Cleared before opening, so a notice that fails to open is not tried again. A window that is
    // no G_WINDOW_CONFIRM opens without the message.
    noticeDue_ = false;
    if (auto* notice = dynamic_cast<TAV::G_WINDOW_CONFIRM*>(windows.open(kSaveNoticeWindow, false))) {
        notice->formatMessage(TAV::utf8ToUtf16(folder_), TAV::utf8ToUtf16(reason_));
    }
}

}  // namespace game
