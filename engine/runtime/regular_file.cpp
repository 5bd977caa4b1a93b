// Whole-file reads that refuse anything but a regular file of a sane size,
// and whole writes to an open file.
#include "engine/runtime/regular_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace TAV {

namespace fs = std::filesystem;

RegularFileRead readRegularFile(const std::string& path, uintmax_t maxBytes, std::vector<uint8_t>& bytes,
                                std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) {
        error = "\"" + path + "\" does not exist";
        return RegularFileRead::Missing;
    }
    if (status.type() != fs::file_type::regular) {
        error = "\"" + path + "\" is not a regular file";
        return RegularFileRead::NotRegular;
    }
    const uintmax_t size = fs::file_size(path, ec);
    if (ec || size > maxBytes) {
        error = "\"" + path + "\" is larger than " + std::to_string(maxBytes) + " bytes";
        return RegularFileRead::TooLarge;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open \"" + path + "\": " + std::strerror(errno);
        return RegularFileRead::CannotRead;
    }
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (static_cast<uintmax_t>(in.gcount()) != size) {
        error = "cannot read all of \"" + path + "\"";
        return RegularFileRead::CannotRead;
    }
    return RegularFileRead::Ok;
}

bool writeAllBytes(int descriptor, const void* data, std::size_t size) {
    const auto* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t step = ::write(descriptor, next, size);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            return false;
        }
        next += step;
        size -= static_cast<std::size_t>(step);
    }
    return true;
}

}  // namespace TAV
