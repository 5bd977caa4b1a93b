// The fault suites' file helpers.
#include "tests/faults/fault_files.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace game::testing {

namespace fs = std::filesystem;

std::vector<uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps the bytes as they are on disk; a stream that fails to open yields an empty
    // range.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    // Truncation makes the written bytes the whole new file; a failure to open or write is not
    // reported.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::size_t temporariesOf(const fs::path& file) {
    // For "players.save" the prefix is "players.save.saving-", and any name that starts with it
    // counts, whatever follows.
    const std::string prefix = file.filename().string() + ".saving-";
    std::size_t count = 0;
    std::error_code ec;
    // With the error_code overload, a missing or unreadable folder ends the loop at once and
    // counts zero instead of throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ec)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            ++count;
        }
    }
    return count;
}

}  // namespace game::testing
