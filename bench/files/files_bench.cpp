// Reading a 1 MB resource through TC_FILE_SYSTEM: from a folder, and from an
// encrypted zip archive (reopened for every read, as the engine does). The
// ratio of the two is what matters.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/runtime/tc_file_system.h"
#include "engine/runtime/zip_archive.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kEntryBytes = 1u << 20;
constexpr const char* kEntryName = "big.bin";
constexpr const char* kFolder = "data";
constexpr const char* kArchive = "data.zip";
constexpr const char* kPassword = "Lantern-Moss-4127x";
constexpr uint32_t kSeed = 12345;
constexpr size_t kRunBytes = 64;

// Runs of markup and runs of noise: compresses about as well as the game's
// mix of XML and images.
std::vector<char> sampleBytes() {
    std::vector<char> bytes(kEntryBytes);
    uint32_t state = kSeed;
    const std::string words = "<sprite name=\"tile\" frame=\"3\"/>\n";
    for (size_t i = 0; i < bytes.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const bool noise = (i / kRunBytes) % 2 != 0;
        bytes[i] = noise ? static_cast<char>(state >> 24) : words[i % words.size()];
    }
    return bytes;
}

const fs::path& startDirectory() {
    static const TAV::testing::TemporaryFolder folder("pc-bench-files-");
    return folder.path();
}

// Registered after the folder is made, so it runs before the folder goes.
void destroyFileSystem() {
    TAV::TC_FILE_SYSTEM::destroy();
}

// Builds the folder and the encrypted archive once; nullptr when that fails.
TAV::TC_FILE_SYSTEM* prepared() {
    static TAV::TC_FILE_SYSTEM* files = []() -> TAV::TC_FILE_SYSTEM* {
        if (startDirectory().empty())
            return nullptr;
        std::atexit(destroyFileSystem);
        TAV::TC_FILE_SYSTEM* created = TAV::TC_FILE_SYSTEM::createAt(startDirectory().string());
        const std::string folder = created->resourcesDir() + kFolder;
        std::error_code ec;
        fs::create_directories(folder, ec);
        const std::vector<char> bytes = sampleBytes();
        std::ofstream(folder + "/" + kEntryName, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::string error;
        const std::string archive = created->resourcesDir() + kArchive;
        if (TAV::writeZipArchive(folder, archive, kPassword, "", error) != TAV::kZipOk)
            return nullptr;
        return created;
    }();
    return files;
}

void readRepeatedly(benchmark::State& state, const char* path, const char* password) {
    TAV::TC_FILE_SYSTEM* files = prepared();
    if (!files) {
        state.SkipWithError("cannot prepare the folder and archive");
        return;
    }
    for (auto _ : state) {
        TAV::ResourceRecord record;
        record.path = path;
        record.name = kEntryName;
        record.password = password;
        if (files->readResource(record) != TAV::kReadOk) {
            state.SkipWithError("read failed");
            return;
        }
        benchmark::DoNotOptimize(record.data.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kEntryBytes));
}

void BM_ReadFromFolder(benchmark::State& state) {
    readRepeatedly(state, kFolder, "");
}

void BM_ReadFromEncryptedZip(benchmark::State& state) {
    readRepeatedly(state, kArchive, kPassword);
}

}  // namespace

BENCHMARK(BM_ReadFromFolder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFromEncryptedZip)->Unit(benchmark::kMicrosecond);
