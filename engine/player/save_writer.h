// SaveWriter: little-endian writing of a save file into memory; the codec's
// counterpart of SaveReader. Writing to memory cannot fail, so the file is
// put on disk whole or not at all (save_file.h).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/player/save_format.h"

namespace TAV {

class SaveWriter {
public:
    explicit SaveWriter(SaveFormat format) : format_(format) {}

    const SaveFormat& format() const { return format_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> takeBytes() { return std::move(bytes_); }

    void writeByte(uint8_t value) { bytes_.push_back(value); }
    void writeBool(bool value) { writeByte(value ? 1 : 0); }
    void writeInt32(int32_t value);
    void writeUint32(uint32_t value);
    void writeInt64(int64_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    // An int32 byte count, then the bytes.
    void writeString(std::string_view value);

private:
    void writeLittleEndian(uint64_t value, int size);

    SaveFormat format_;
    std::vector<uint8_t> bytes_;
};

}  // namespace TAV
