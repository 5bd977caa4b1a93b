// Whole-file reads that refuse anything but a regular file of a sane size,
// and whole writes to an open file.
#include "engine/runtime/regular_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TAV {

namespace {

// Closes the descriptor on every return.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

bool readAllBytes(int descriptor, uint8_t* next, std::size_t size) {
    while (size > 0) {
        const ssize_t step = ::read(descriptor, next, size);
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

}  // namespace

// Opened without waiting (a pipe with no writer would block the open for
// ever), then judged by what was opened, so nothing can be swapped in between.
RegularFileRead readRegularFile(const std::string& path, uintmax_t maxBytes, std::vector<uint8_t>& bytes,
                                std::string& error) {
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        error = missing ? "\"" + path + "\" does not exist" : "cannot open \"" + path + "\": " + std::strerror(errno);
        return missing ? RegularFileRead::Missing : RegularFileRead::CannotRead;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        error = "\"" + path + "\" is not a regular file";
        return RegularFileRead::NotRegular;
    }
    const auto size = static_cast<uintmax_t>(status.st_size);
    if (size > maxBytes) {
        error = "\"" + path + "\" is larger than " + std::to_string(maxBytes) + " bytes";
        return RegularFileRead::TooLarge;
    }
    bytes.resize(static_cast<size_t>(size));
    if (!readAllBytes(file.get(), bytes.data(), bytes.size())) {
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
