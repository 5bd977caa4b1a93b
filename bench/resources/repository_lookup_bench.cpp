// Look-ups in a repository of 10,000 records: by plain and qualified name,
// and by object (the linear scan releasing uses), each at its worst case.
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/resources/tc_repository.h"
#include "engine/runtime/tc_file_system.h"
#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using TAV::TC_REPOSITORY;

constexpr int kRepositories = 10;
constexpr int kFilesPerRepository = 1000;

std::string repositoryName(int index) {
    return "pack" + std::to_string(index);
}
std::string fileName(int index) {
    return "level_" + std::to_string(index) + ".xml";
}

// Ten folders of a thousand files each, loaded once for every benchmark.
class LookupWorld {
public:
    LookupWorld() {
        const fs::path& start = folder_.path();
        for (int r = 0; r < kRepositories; ++r) {
            const fs::path folder = start / "Resources" / repositoryName(r);
            fs::create_directories(folder);
            for (int f = 0; f < kFilesPerRepository; ++f) {
                std::ofstream(folder / fileName(f)) << "<level/>";
            }
        }
        TAV::TC_FILE_SYSTEM::createAt(start.string());
        for (int r = 0; r < kRepositories; ++r) {
            repository.loadRepository(repositoryName(r).c_str());
        }
    }
    ~LookupWorld() { repository.clear(); }

    TC_REPOSITORY repository;

private:
    TAV::testing::TemporaryFolder folder_{"pc_bench_resources_"};
};

LookupWorld& world() {
    static LookupWorld instance;
    return instance;
}

// "level_999.xml" sorts last in every repository: the qualified name searches
// the last repository's map, a missing name every map, the object every record.
const std::string kLastPlainName = fileName(kFilesPerRepository - 1);
const std::string kLastQualifiedName = repositoryName(kRepositories - 1) + " " + kLastPlainName;

void BM_FindPlainName(benchmark::State& state) {
    TC_REPOSITORY& repository = world().repository;
    for (auto _ : state) {
        benchmark::DoNotOptimize(repository.findRecord(kLastPlainName));
    }
}
BENCHMARK(BM_FindPlainName);

void BM_FindQualifiedName(benchmark::State& state) {
    TC_REPOSITORY& repository = world().repository;
    for (auto _ : state) {
        benchmark::DoNotOptimize(repository.findRecord(kLastQualifiedName));
    }
}
BENCHMARK(BM_FindQualifiedName);

void BM_FindMissingName(benchmark::State& state) {
    TC_REPOSITORY& repository = world().repository;
    for (auto _ : state) {
        benchmark::DoNotOptimize(repository.findRecord("missing.xml"));
    }
}
BENCHMARK(BM_FindMissingName);

// The object of the record scanned last: the whole linear scan.
void BM_FindByObject(benchmark::State& state) {
    TC_REPOSITORY& repository = world().repository;
    const void* object = repository.getXmlDocument(kLastQualifiedName);
    for (auto _ : state) {
        benchmark::DoNotOptimize(repository.findRecordByObject(object));
    }
}
BENCHMARK(BM_FindByObject);

}  // namespace
