// The once-only report of saves that fail, and its notice window.
#include "game/shell/app/save_failure_report.h"

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/utf.h"

namespace game {

namespace {

// The notice's panel holds about this many characters of its font a line.
constexpr std::size_t kNoticeLineLength = 72;

// The reason as the notice shows it: the folder has a line of its own, so
// paths inside the reason are given from it; long reasons break at blanks.
std::string noticeReason(const std::string& folder, std::string reason) {
    for (std::size_t at = folder.empty() ? std::string::npos : reason.find(folder); at != std::string::npos;
         at = reason.find(folder, at)) {
        reason.erase(at, folder.size());
    }
    std::size_t lineStart = 0;
    for (std::size_t blank = reason.find(' '); blank != std::string::npos; blank = reason.find(' ', blank + 1)) {
        const std::size_t next = reason.find(' ', blank + 1);
        const std::size_t wordEnd = next == std::string::npos ? reason.size() : next;
        if (wordEnd - lineStart > kNoticeLineLength) {
            reason[blank] = '\n';
            lineStart = blank + 1;
        }
    }
    return reason;
}

}  // namespace

void SaveFailureReport::saved() {
    reported_ = false;
    noticeDue_ = false;
    reminded_ = false;
}

void SaveFailureReport::failed(const std::string& folder, const std::string& reason) {
    if (reported_) {
        return;
    }
    reported_ = true;
    noticeDue_ = true;
    folder_ = folder;
    reason_ = reason;
    const std::string where = folder.empty() ? std::string() : " in the folder \"" + folder + "\"";
    TAV::reportError("Shell: progress cannot be saved" + where + ": " + reason);
}

void SaveFailureReport::levelStarted() {
    if (reported_ && !reminded_) {
        reminded_ = true;
        noticeDue_ = true;
    }
}

void SaveFailureReport::showNoticeIfDue(TAV::G_WINDOW_MANAGER& windows) {
    if (!noticeDue_ || windows.findOpen(kSaveNoticeWindow) != nullptr) {
        return;
    }
    noticeDue_ = false;
    if (auto* notice = dynamic_cast<TAV::G_WINDOW_CONFIRM*>(windows.open(kSaveNoticeWindow, false))) {
        notice->formatMessage(TAV::utf8ToUtf16(folder_), TAV::utf8ToUtf16(noticeReason(folder_, reason_)));
    }
}

}  // namespace game
