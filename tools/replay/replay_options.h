// The command line of picture-cross-replay.
#pragma once

#include <string>

namespace replay {

struct ReplayOptions {
    std::string script;
    bool gl = false;
    std::string user;       // empty: a fresh temporary folder, removed at the end
    std::string resources;  // empty: the Resources folder beside this program
    std::string shots;      // empty: the current folder
    bool help = false;
};

extern const char* const kUsage;

// Fills the options; an empty result means they are complete, otherwise it
// is the complaint to print.
std::string parseReplayOptions(int argc, char** argv, ReplayOptions& options);

}  // namespace replay
