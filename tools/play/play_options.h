// The command line of picture-cross-play.
#pragma once

#include <string>

namespace play {

struct PlayOptions {
    std::string resources = "Resources";
    std::string group;
    std::string name;
    std::string wavFile;  // empty: the sound card
    double seconds = 0.0;  // 0: until the sound ends
    bool help = false;
};

// 1 on success; otherwise -1 with the complaint in `error`.
int parsePlayOptions(int argc, char** argv, PlayOptions& options, std::string& error);

extern const char* const kPlayUsage;

}  // namespace play
