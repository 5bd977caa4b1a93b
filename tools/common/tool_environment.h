// What a tool asks of its surroundings: environment variables and the folder
// it was started from.
#pragma once

#include <filesystem>

namespace tool {

// True when the variable is missing or empty.
bool environmentUnset(const char* variable);

// The folder of the running executable (the run folder beside Resources);
// the current folder when that cannot be read.
std::filesystem::path programFolder();

// The folder that holds the game's "Resources": the program's own folder in a
// run folder, prefix/share/picture-cross when installed into prefix/bin.
std::filesystem::path dataFolder();

}  // namespace tool
