// Ogg Vorbis bytes in memory as a libvorbisfile data source: read, seek and
// tell over a byte span, close doing nothing (the bytes belong to the sound).
#pragma once

#include <cstddef>
#include <cstdint>

namespace TAV {

struct VorbisMemoryStream {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t position = 0;
};

// Copies at most size * count bytes from the current position and advances it;
// returns the number of whole elements copied, as fread does.
size_t readMemoryStream(void* target, size_t size, size_t count, void* stream);
// whence is SEEK_SET, SEEK_CUR or SEEK_END; -1 (position unchanged) when the
// target lies before the start or after the end.
int seekMemoryStream(void* stream, int64_t offset, int whence);
long tellMemoryStream(void* stream);

}  // namespace TAV
