// The command line of picture-cross-bake.
#pragma once

#include <filesystem>
#include <string>

namespace bake {

inline constexpr const char* kToolName = "picture-cross-bake";

struct BakeOptions {
    std::filesystem::path assets;     // the readable sources (assets/)
    std::filesystem::path resources;  // the Resources folder to fill
    std::filesystem::path cache;      // where slow products are kept between bakes
    std::filesystem::path stamp;      // touched after a successful bake (optional)
    std::string password;             // of the archive repositories
};

// -1 when the tool should bake; otherwise the exit status (--help shown, or
// wrong usage reported on stderr).
int readBakeOptions(int argc, char** argv, BakeOptions& options);

}  // namespace bake
