// TemporaryFolder: the fresh folder a test or benchmark works in. Made with
// mkdtemp, so parallel test processes never share one; on destruction the
// process goes back to the directory it was in (the file system changes into
// its Resources) and the folder goes with everything in it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace TAV::testing {

class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix) : previousDirectory_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;  // a test must not fail on cleaning up
        std::filesystem::current_path(previousDirectory_, ignored);
        if (!path_.empty()) {
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previousDirectory_;
    std::filesystem::path path_;
};

}  // namespace TAV::testing
