// The game's few command-line options: --help and --version answer and end
// the process before any window opens; anything else is refused (the game
// takes its configuration from its XML files).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace game {

struct CommandLineVerdict {
    bool startGame = true;
    int exitStatus = 0;  // the shell's status when the game does not start
};

inline constexpr int kExitWrongUsage = 2;

// Writes the answer (help, version) to `out` and a refusal to `err`.
CommandLineVerdict readCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace game
