// Whole-file reads and crash-safe replacement of per-user files, with the
// player list's result codes.
#include "engine/player/save_file.h"

#include "engine/runtime/regular_file.h"
#include "engine/runtime/whole_file_write.h"

namespace TAV {

namespace {

// Twenty profiles with every pack come to about 200 KB; far beyond that is
// not a save of ours, and reading it whole would only waste memory.
constexpr uintmax_t kMaxSaveFileBytes = uintmax_t{64} << 20;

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
    switch (writeWholeFile(path, bytes, error)) {
        case WholeFileWrite::Ok:
            return kFileOk;
        case WholeFileWrite::CannotOpen:
            return kFileCannotOpen;
        default:
            return kFileWriteFailed;
    }
}

}  // namespace TAV
