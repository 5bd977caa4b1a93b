// Runs picture-cross-replay as a child process on a script of this folder,
// with a chosen user folder and Resources folder, and keeps what it printed
// and what it logged.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace game::testing {

struct ReplayOutcome {
    int status = -1;     // the tool's exit status; -1 when it did not exit normally
    std::string output;  // stdout and stderr together
    std::string log;     // the run's picture-cross.log, in the user folder
};

// `scratch` is a folder for the captured output.
ReplayOutcome runReplay(std::string_view script, const std::filesystem::path& user,
                        const std::filesystem::path& resources, const std::filesystem::path& scratch);

// The built run folder's Resources.
std::filesystem::path builtResources();

// The game's folder inside a user's data folder: the company, then the
// product, as the built "game.xml" names them.
std::filesystem::path gameFolderIn(const std::filesystem::path& user);

// The lines of `text` holding `needle`.
std::size_t linesHolding(const std::string& text, std::string_view needle);

}  // namespace game::testing
