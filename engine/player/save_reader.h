// SaveReader: little-endian reading of a save file held in memory. Every read
// is checked against the bytes that remain; the first one that cannot be
// satisfied marks the reader failed with a reason, and every later read fails
// too, so a record is either read whole or known to be broken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/player/save_format.h"

namespace TAV {

class SaveReader {
public:
    SaveReader(std::span<const uint8_t> bytes, SaveFormat format);

    const SaveFormat& format() const { return format_; }
    size_t offset() const { return offset_; }
    size_t remaining() const { return bytes_.size() - offset_; }
    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }

    bool readByte(uint8_t& value);
    bool readBool(bool& value);
    bool readInt32(int32_t& value);
    bool readUint32(uint32_t& value);
    bool readInt64(int64_t& value);
    bool readFloat(float& value);
    bool readDouble(double& value);
    // An int32 byte count, then that many bytes.
    bool readString(std::string& value);
    // An int32 element count that must be non-negative and leave room for
    // that many elements of at least `minimumElementBytes` each.
    bool readCount(int32_t& count, size_t minimumElementBytes, const char* what);

    // Marks the reader failed (the first reason is kept).
    bool fail(const std::string& reason);

private:
    bool take(size_t size, const char* what, const uint8_t*& start);
    uint64_t readLittleEndian(const uint8_t* start, size_t size) const;

    std::span<const uint8_t> bytes_;
    SaveFormat format_;
    size_t offset_ = 0;
    bool failed_ = false;
    std::string failure_;
};

}  // namespace TAV
