// The command line of picture-cross-play.
#pragma once

#include <string>

namespace play {

inline constexpr const char* kToolName = "picture-cross-play";

struct PlayOptions {
    std::string resources = "Resources";
    std::string group;
    std::string name;
    std::string wavFile;   // empty: the sound card
    double seconds = 0.0;  // 0: until the sound ends
};

// -1 when the tool should play; otherwise the exit status (--help shown, or
// wrong usage reported on stderr).
int readPlayOptions(int argc, char** argv, PlayOptions& options);

}  // namespace play
