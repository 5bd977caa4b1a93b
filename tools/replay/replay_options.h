// The command line of picture-cross-replay.
#pragma once

#include <string>
#include <vector>

#include "tools/common/argument_reader.h"

namespace replay {

struct ReplayOptions {
    std::string script;
    bool gl = false;
    std::string user;       // empty: a fresh temporary folder, removed at the end
    std::string resources;  // empty: the Resources folder beside this program
    std::string shots;      // empty: the current folder
    std::string audioWav;   // empty: the sound goes to OpenAL Soft's silent backend
};

// The flag table of picture-cross-replay; every flag writes into `options`.
tool::ArgumentReader makeReplayReader(ReplayOptions& options);

// Takes the script from the positional arguments; an empty result means the
// options are complete, otherwise it is the complaint to print.
std::string takeScript(const std::vector<std::string>& positional, ReplayOptions& options);

}  // namespace replay
