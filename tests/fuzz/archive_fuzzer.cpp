// archive_fuzzer: arbitrary bytes written as an archive file into the shared
// scratch resources folder and taken through the file system's list and read
// path, with and without the game's kind of password. Any crash, hang, leak or
// sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/runtime/tc_file_system.h"
#include "tests/fuzz/fuzz_resources.h"

namespace {

constexpr const char* kArchiveName = "fuzzed.zip";
constexpr const char* kPassword = "Lantern-Moss-4127x";
// Enough entries to reach the read path often without slowing every run.
constexpr size_t kEntriesReadPerInput = 8;

bool writeArchive(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return out.good();
}

void readEntry(const TAV::TC_FILE_SYSTEM& files, const std::string& name, const std::string& password) {
    TAV::ResourceRecord record;
    record.path = kArchiveName;
    record.name = name;
    record.password = password;
    const int result = files.readResource(record);
    // A failed read must leave the record without data.
    if (result != TAV::kReadOk && !record.data.empty())
        std::abort();
    if (result == TAV::kReadOk && record.size != static_cast<int>(record.data.size()))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputResources resources;
    const TAV::TC_FILE_SYSTEM* files = TAV::tcFILE_SYSTEM;
    const std::string archivePath = files->resourcesDir() + kArchiveName;
    if (!writeArchive(archivePath, data, size))
        return 0;
    std::vector<std::string> names;
    files->listArchive(archivePath, names);
    for (size_t i = 0; i < names.size() && i < kEntriesReadPerInput; ++i) {
        readEntry(*files, names[i], "");
        readEntry(*files, names[i], kPassword);
    }
    readEntry(*files, "absent", kPassword);
    return 0;
}
