// Freed heap pages back to the system through glibc's malloc_trim.
#include "engine/runtime/freed_memory.h"

#include <malloc.h>

namespace TAV::platform {

void returnFreedMemory() {
    malloc_trim(0);
}

}  // namespace TAV::platform
