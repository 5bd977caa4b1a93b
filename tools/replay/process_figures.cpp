// Reading the resident size, the loaded records and the live sound sources.
#include "tools/replay/process_figures.h"

#include <unistd.h>

#include <fstream>

#include "engine/audio/audio_lock.h"
#include "engine/resources/tc_repository.h"

namespace replay {

namespace {

constexpr int64_t kBytesPerKilobyte = 1024;

int64_t loadedIn(const TAV::RecordMap& records) {
    int64_t count = 0;
    for (const auto& [name, record] : records) {
        count += record.loaded ? 1 : 0;
    }
    return count;
}

}  // namespace

// statm's second field is the resident set in pages.
int64_t residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t totalPages = 0;
    int64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        return -1;
    }
    return residentPages * sysconf(_SC_PAGESIZE) / kBytesPerKilobyte;
}

int64_t loadedRecordCount(const TAV::TC_REPOSITORY* repository) {
    if (repository == nullptr) {
        return 0;
    }
    int64_t count = loadedIn(repository->mainRecords());
    for (const TAV::NamedRepository& named : repository->namedRepositories()) {
        count += loadedIn(named.records);
    }
    return count;
}

int64_t liveSoundSources() {
    TAV::AudioLockGuard lock;
    return TAV::liveSourceCount();
}

int64_t measureFigure(Figure figure) {
    switch (figure) {
        case Figure::Memory:
            return residentKilobytes();
        case Figure::Records:
            return loadedRecordCount(TAV::tcREPOSITORY);
        case Figure::Sources:
            return liveSoundSources();
    }
    return -1;
}

}  // namespace replay
