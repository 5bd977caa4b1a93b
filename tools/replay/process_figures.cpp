// Reading the resident size, the CPU time, the loaded records, the live sound
// sources and the last frame's render figures.
#include "tools/replay/process_figures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "engine/audio/audio_lock.h"
#include "engine/render/tc_render.h"
#include "engine/resources/tc_repository.h"

namespace replay {

namespace {

constexpr int64_t kBytesPerKilobyte = 1024;
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int64_t kMicrosecondsPerMillisecond = 1000;
constexpr double kHundredths = 100.0;

// Counts the records whose loaded flag is set; the map's keys are never looked at, and an empty
// map gives 0.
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
    // The first field, the total size in pages, is read only to reach the second one. If the file
    // cannot be opened or either read fails, the result is -1.
    std::ifstream statm("/proc/self/statm");
    int64_t totalPages = 0;
    int64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        return -1;
    }
    // The page count is multiplied by the page size before dividing by 1024: 5000 pages of 4096
    // bytes give 20000 kB.
    return residentPages * sysconf(_SC_PAGESIZE) / kBytesPerKilobyte;
}

int64_t loadedRecordCount(const TAV::TC_REPOSITORY* repository) {
    if (repository == nullptr) {
        return 0;
    }
    // The main records come first, then those of each named repository, all added into one count.
    int64_t count = loadedIn(repository->mainRecords());
    for (const TAV::NamedRepository& named : repository->namedRepositories()) {
        count += loadedIn(named.records);
    }
    return count;
}

// User and system time of every thread (a software renderer's included).
int64_t cpuMilliseconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        return -1;
    }
    const auto milliseconds = [](const timeval& time) {
        // Microseconds are cut down to whole milliseconds, so 2 s and 1999 microseconds give 2001
        // ms.
        return time.tv_sec * kMillisecondsPerSecond + time.tv_usec / kMicrosecondsPerMillisecond;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// What the frame last ended asked of the device; -1 without one.
int64_t renderFigure(Figure figure) {
    if (TAV::tcRENDER == nullptr) {
        return -1;
    }
    const TAV::TC_RENDER::Statistics& frame = TAV::tcRENDER->statistics();
    switch (figure) {
        case Figure::DrawCalls:
            return frame.drawCalls;
        case Figure::TextureBinds:
            return frame.textureBinds;
        case Figure::Vertices:
            return frame.vertices;
        default:
            // Overdraw, and any other figure, lands here. The ratio is scaled to hundredths and
            // rounded half up, so 1.236 becomes 123.6 + 0.5, which is cut to 124.
            return static_cast<int64_t>(TAV::tcRENDER->lastFrameOverdraw() * kHundredths + 0.5);
    }
}

int64_t liveSoundSources() {
    // The guard holds the audio lock for the whole call to liveSourceCount and lets it go on
    // return.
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
        case Figure::Cpu:
            return cpuMilliseconds();
        case Figure::DrawCalls:
        case Figure::TextureBinds:
        case Figure::Vertices:
        case Figure::Overdraw:
            return renderFigure(figure);
    }
    // Reached only by a value outside the listed figures.
    return -1;
}

}  // namespace replay
