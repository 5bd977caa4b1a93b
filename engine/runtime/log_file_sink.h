// The process's one log: the sink that lastError's writes and the start-up
// failures are sent to. Messages sent before a log is open are kept for it, so
// that what went wrong before the user folder was known is logged too.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace TAV {

// At most this many messages wait for a log to open; later ones are dropped.
inline constexpr std::size_t kPendingLogMessageLimit = 64;

// Opens the process's log at the path (closing one open before) and writes
// the waiting messages into it. False when it cannot be opened: the reason is
// said once on stderr and messages keep waiting.
bool openProcessLog(const std::string& path);
void closeProcessLog();
bool processLogIsOpen();

// Writes the message to the process's log, or keeps it until one opens.
// Empty messages (a cleared lastError) are no news and are left out.
void logMessage(std::string_view message);

// A message about a failure that ends the game: printed on stderr, for a
// player who started it from a terminal, and logged.
void logFatalMessage(const std::string& message);

}  // namespace TAV
