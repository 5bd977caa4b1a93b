// The exit statuses every tool shares; a tool numbers its own from
// kExitFirstOwn on and lists them in its --help.
#pragma once

namespace tool {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitFirstOwn = 3;

}  // namespace tool
