// The figures of the running game a replay measures, read from the process
// and the engine's own counters (never from anything the script changed).
#pragma once

#include <cstdint>

#include "tools/replay/figure.h"

namespace TAV {
class TC_REPOSITORY;
}

namespace replay {

// Resident size of this process in kB (from /proc/self/statm); -1 when unreadable.
int64_t residentKilobytes();

// Records of the repository that hold a loaded object or bytes; 0 without one.
int64_t loadedRecordCount(const TAV::TC_REPOSITORY* repository);

// OpenAL sources alive now, counted under the audio lock.
int64_t liveSoundSources();

int64_t measureFigure(Figure figure);

}  // namespace replay
