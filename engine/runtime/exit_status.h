// How the engine's results reach the shell. onMain keeps the engine's values;
// the process entry maps them, because a raw 100500 would reach the shell as
// 148 and a normal run would look like a failure.
#pragma once

namespace TAV {

inline constexpr int kResultNormalRun = 100500;
inline constexpr int kResultStartFailed = -100500;  // also: closed before the game took over
inline constexpr int kResultNoGame = -108;

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitOtherResult = 1;
inline constexpr int kExitStartFailed = 2;
inline constexpr int kExitNoGame = 3;

constexpr int shellExitStatus(int engineResult) {
    switch (engineResult) {
        case kResultNormalRun:
            return kExitSuccess;
        case kResultStartFailed:
            return kExitStartFailed;
        case kResultNoGame:
            return kExitNoGame;
        default:
            return kExitOtherResult;
    }
}

}  // namespace TAV
