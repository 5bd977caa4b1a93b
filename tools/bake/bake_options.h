// The command line of picture-cross-bake.
#pragma once

#include <filesystem>
#include <string>

namespace bake {

struct BakeOptions {
    std::filesystem::path assets;     // the readable sources (assets/)
    std::filesystem::path resources;  // the Resources folder to fill
    std::filesystem::path cache;      // where slow products are kept between bakes
    std::filesystem::path stamp;      // touched after a successful bake (optional)
    std::string password;             // of the archive repositories
    bool help = false;
};

extern const char* const kBakeUsage;

// Empty on success, else what is wrong.
std::string parseBakeOptions(int argc, char** argv, BakeOptions& options);

}  // namespace bake
