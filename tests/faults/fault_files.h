// Small file helpers the fault suites share: whole files as bytes, and the
// temporaries a save leaves beside its file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game::testing {

// Empty when the file cannot be read.
std::vector<uint8_t> fileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// How many "<file name>.saving-*" temporaries lie in the file's folder.
std::size_t temporariesOf(const std::filesystem::path& file);

}  // namespace game::testing
