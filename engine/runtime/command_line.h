// The process's arguments, offered to the game before any window opens so
// that it can answer --help and the like and end at once.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/tc_callback.h"

namespace TAV {

struct CommandLine {
    std::vector<std::string> arguments;  // without the program's own name
    bool finished = false;               // the game answered; the process ends
    int exitStatus = 0;                  // the shell's status when finished
};

// Given a CommandLine* by the process entry before the platform starts (a
// slot of the hook table, kept here so that the table's users need not see it).
extern TC_CALLBACK* onCommandLine;

}  // namespace TAV
