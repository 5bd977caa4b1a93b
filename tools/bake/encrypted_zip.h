// A small zip writer for the game's data archives: deflated entries under
// traditional PKWARE encryption, byte-for-byte the same on every run. libzip
// draws the 12 encryption header bytes at random; here they come from the
// entry's own content, so an unchanged archive is never rewritten.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct ZipEntry {
    std::string name;  // full name inside the archive, "/" separated
    std::vector<uint8_t> data;
};

// The archive's bytes. Entries keep the given order; every entry is
// encrypted with `password` (which must not be empty).
std::vector<uint8_t> writeEncryptedZip(const std::vector<ZipEntry>& entries, const std::string& password);

}  // namespace bake
