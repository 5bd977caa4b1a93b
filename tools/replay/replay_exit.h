// Exit statuses of picture-cross-replay: the shared ones and its own.
#pragma once

#include "tools/common/exit_status.h"

namespace replay {

inline constexpr int kExitDone = tool::kExitDone;
inline constexpr int kExitFailed = tool::kExitFailed;             // the game did not start, or a shot was not written
inline constexpr int kExitUsage = tool::kExitUsage;               // wrong arguments or a wrong script
inline constexpr int kExitExpectation = tool::kExitFirstOwn;      // an expectation of the script was not met
inline constexpr int kExitInterrupted = tool::kExitFirstOwn + 1;  // stopped by Ctrl-C or a termination signal

}  // namespace replay
