// Exit statuses of picture-cross-replay.
#pragma once

namespace replay {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;       // the game did not start, or a shot was not written
inline constexpr int kExitUsage = 2;        // wrong arguments or a wrong script
inline constexpr int kExitExpectation = 3;  // an expectation of the script was not met
inline constexpr int kExitInterrupted = 4;  // stopped by Ctrl-C or a termination signal

}  // namespace replay
