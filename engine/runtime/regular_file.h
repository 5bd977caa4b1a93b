// Reading a whole file from disk, and writing bytes to an open file whole.
// Only regular files are read: a folder, pipe or device could fail oddly,
// block or never end. Each caller sets the largest size that makes sense for
// its kind of file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace TAV {

enum class RegularFileRead { Ok, Missing, NotRegular, TooLarge, CannotRead };

// On failure `error` names the file and the reason in plain words.
RegularFileRead readRegularFile(const std::string& path, uintmax_t maxBytes, std::vector<uint8_t>& bytes,
                                std::string& error);

// Writes every byte, going on after short writes and interruptions; false
// (errno set) when the file takes no more.
bool writeAllBytes(int descriptor, const void* data, std::size_t size);

}  // namespace TAV
