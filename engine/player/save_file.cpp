// Whole-file reads and crash-safe replacement of per-user files (POSIX:
// write to a temporary, fsync, rename, fsync the folder).
#include "engine/player/save_file.h"

#include "engine/runtime/regular_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace TAV {

namespace {

// Twenty profiles with every pack come to about 200 KB; far beyond that is
// not a save of ours, and reading it whole would only waste memory.
constexpr uintmax_t kMaxSaveFileBytes = uintmax_t{64} << 20;

std::string describeErrno(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

bool writeAll(int descriptor, std::span<const uint8_t> bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) {
            continue;
        }
        if (step <= 0) {
            return false;
        }
        written += static_cast<size_t>(step);
    }
    return true;
}

// A rename is durable only once the folder that holds the name is flushed.
void flushFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

int writeTemporary(std::string& temporary, std::span<const uint8_t> bytes, std::string& error) {
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        error = describeErrno("cannot create", temporary);
        return kFileCannotOpen;
    }
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (!written) {
        error = describeErrno("cannot write", temporary);
    }
    if (::close(descriptor) != 0 && written) {
        error = describeErrno("cannot close", temporary);
        return kFileWriteFailed;
    }
    return written ? kFileOk : kFileWriteFailed;
}

}  // namespace

int readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    switch (readRegularFile(path, kMaxSaveFileBytes, bytes, error)) {
    case RegularFileRead::Ok:
        return kFileOk;
    case RegularFileRead::Missing:
        return kFileMissing;
    default:
        return kFileCannotOpen;
    }
}

int replaceFileSafely(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::create_directories(folder, ec) && ec) {
        error = "cannot create the folder \"" + folder.string() + "\": " + ec.message();
        return kFileCannotOpen;
    }
    std::string temporary = path + ".XXXXXX";
    const int result = writeTemporary(temporary, bytes, error);
    if (result != kFileOk) {
        ::unlink(temporary.c_str());
        return result;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = describeErrno("cannot replace", path);
        ::unlink(temporary.c_str());
        return kFileWriteFailed;
    }
    flushFolder(folder.empty() ? std::filesystem::path(".") : folder);
    return kFileOk;
}

}  // namespace TAV
