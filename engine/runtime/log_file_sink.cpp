// The process's log and the messages that wait for it.
#include "engine/runtime/log_file_sink.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/runtime/log_file.h"

namespace TAV {

namespace {

// One message sent before a log was open; its time is taken when it is sent, so the line written
// later carries that time and not the time the log opened.
struct PendingMessage {
    std::string text;
    LogClock::time_point when;
};

class ProcessLog {
public:
    // The old log is dropped first, so a failed open leaves no log and later messages wait again.
    // Waiting messages go in before file_ is set, all under the lock, so no newer message can come
    // before them.
    bool open(const std::string& path) {
        auto file = std::make_unique<LogFile>(path);
        std::lock_guard guard(lock_);
        file_.reset();
        if (!file->open()) {
            return false;
        }
        for (const PendingMessage& message : pending_) {
            file->write(message.text, message.when);
        }
        pending_.clear();
        file_ = std::move(file);
        return true;
    }

    void close() {
        std::lock_guard guard(lock_);
        file_.reset();
    }

    bool isOpen() const {
        std::lock_guard guard(lock_);
        return file_ != nullptr && file_->isOpen();
    }

    void write(std::string_view message) {
        std::lock_guard guard(lock_);
        if (file_ != nullptr) {
            file_->write(message);
        } else if (pending_.size() < kPendingLogMessageLimit) {
            pending_.push_back({std::string(message), LogClock::now()});
        }
    }

private:
    mutable std::mutex lock_;
    std::unique_ptr<LogFile> file_;
    std::vector<PendingMessage> pending_;
};

// Never destroyed: exit handlers and static destructors may still report.
ProcessLog& processLog() {
    static auto* log = new ProcessLog;
    return *log;
}

}  // namespace

bool openProcessLog(const std::string& path) {
    return processLog().open(path);
}

void closeProcessLog() {
    processLog().close();
}

bool processLogIsOpen() {
    return processLog().isOpen();
}

void logMessage(std::string_view message) {
    if (!message.empty()) {
        processLog().write(message);
    }
}

void logFatalMessage(const std::string& message) {
    // Printed before logging, so the player sees it even when no log is open and the message only
    // waits.
    std::fprintf(stderr, "%s\n", message.c_str());
    logMessage(message);
}

}  // namespace TAV
