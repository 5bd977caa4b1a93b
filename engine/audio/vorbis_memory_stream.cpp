// The memory data source of libvorbisfile.
#include "engine/audio/vorbis_memory_stream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace TAV {

// Follows the fread contract libvorbisfile expects: only whole elements are copied, so a tail
// shorter than one element stays unread. Example: size 4, count 10 and 6 bytes left give 1
// element, 4 bytes copied, position advanced by 4.
size_t readMemoryStream(void* target, size_t size, size_t count, void* stream) {
    auto& memory = *static_cast<VorbisMemoryStream*>(stream);
    // A zero size would divide by zero below, and at or past the end there is nothing to copy;
    // libvorbisfile reads 0 as end of stream.
    if (size == 0 || memory.position >= memory.size) {
        return 0;
    }
    const size_t elements = std::min(count, (memory.size - memory.position) / size);
    const size_t bytes = elements * size;
    std::memcpy(target, memory.data + memory.position, bytes);
    memory.position += bytes;
    return elements;
}

int seekMemoryStream(void* stream, int64_t offset, int whence) {
    auto& memory = *static_cast<VorbisMemoryStream*>(stream);
    int64_t base = 0;
    switch (whence) {
        case SEEK_SET:
            base = 0;
            break;
        case SEEK_CUR:
            base = static_cast<int64_t>(memory.position);
            break;
        case SEEK_END:
            base = static_cast<int64_t>(memory.size);
            break;
        default:
            return -1;
    }
    const int64_t target = base + offset;
    // Seeking exactly to the end is accepted; reads from there return 0.
    if (target < 0 || target > static_cast<int64_t>(memory.size)) {
        return -1;
    }
    memory.position = static_cast<size_t>(target);
    return 0;
}

long tellMemoryStream(void* stream) {
    // Reports the position that the read and seek callbacks advance.
    return static_cast<long>(static_cast<VorbisMemoryStream*>(stream)->position);
}

}  // namespace TAV
