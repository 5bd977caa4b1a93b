// The per-user files of the player list on disk: reading a file whole into
// memory, and replacing a file so that a crash or a full disk at any moment
// leaves either the old or the new file, never a half-written one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace TAV {

inline constexpr int kFileOk = 1;
inline constexpr int kFileMissing = 0;
inline constexpr int kFileCannotOpen = -108;
inline constexpr int kFileWriteFailed = -1;

// Reads the whole file; kFileMissing when it does not exist.
int readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);

// Writes the bytes to a temporary file in the same folder, flushes it to the
// disk, renames it over `path` and flushes the folder; creates the folder
// when it is missing. On failure the old file is untouched. Temporaries of
// `path` left by saves that were killed ("<name>.saving-" and six
// characters, no longer locked by a live writer) are removed first.
int replaceFileSafely(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

}  // namespace TAV
