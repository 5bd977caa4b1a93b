// Bounded little-endian reads for the save-file codec.
#include "engine/player/save_reader.h"

#include <bit>

namespace TAV {

// Only a view of the bytes is kept, so the buffer must outlive the reader; reading starts at
// offset 0.
SaveReader::SaveReader(std::span<const uint8_t> bytes, SaveFormat format) : bytes_(bytes), format_(format) {}

// The reason gets the offset where reading stopped, e.g. "text runs past the end of the file at
// byte 42"; it always returns false, so callers can return fail(...) directly.
bool SaveReader::fail(const std::string& reason) {
    if (!failed_) {
        failed_ = true;
        failure_ = reason + " at byte " + std::to_string(offset_);
    }
    return false;
}

// The failed check comes first, so after one failure every read returns false without moving the
// offset; on success start points at the taken bytes and the offset moves past them.
bool SaveReader::take(size_t size, const char* what, const uint8_t*& start) {
    if (failed_) {
        return false;
    }
    // Comparing with remaining() instead of adding to offset_ means a huge size cannot wrap
    // around.
    if (size > remaining()) {
        return fail(std::string(what) + " runs past the end of the file");
    }
    start = bytes_.data() + offset_;
    offset_ += size;
    return true;
}

uint64_t SaveReader::readLittleEndian(const uint8_t* start, size_t size) const {
    uint64_t value = 0;
    // Byte i fills bits 8i to 8i+7: bytes 01 02 give 0x0201.
    for (size_t i = 0; i < size; ++i) {
        value |= static_cast<uint64_t>(start[i]) << (8 * i);
    }
    return value;
}

bool SaveReader::readByte(uint8_t& value) {
    const uint8_t* start = nullptr;
    if (!take(1, "a byte", start)) {
        return false;
    }
    value = *start;
    return true;
}

bool SaveReader::readBool(bool& value) {
    uint8_t byte = 0;
    if (!readByte(byte)) {
        return false;
    }
    value = byte != 0;
    return true;
}

bool SaveReader::readUint32(uint32_t& value) {
    const uint8_t* start = nullptr;
    if (!take(4, "a 32-bit number", start)) {
        return false;
    }
    value = static_cast<uint32_t>(readLittleEndian(start, 4));
    return true;
}

bool SaveReader::readInt32(int32_t& value) {
    uint32_t bits = 0;
    if (!readUint32(bits)) {
        return false;
    }
    // The bits are reinterpreted, so FF FF FF FF reads as -1.
    value = std::bit_cast<int32_t>(bits);
    return true;
}

bool SaveReader::readInt64(int64_t& value) {
    const uint8_t* start = nullptr;
    if (!take(8, "a 64-bit number", start)) {
        return false;
    }
    value = std::bit_cast<int64_t>(readLittleEndian(start, 8));
    return true;
}

bool SaveReader::readFloat(float& value) {
    uint32_t bits = 0;
    if (!readUint32(bits)) {
        return false;
    }
    value = std::bit_cast<float>(bits);
    return true;
}

bool SaveReader::readDouble(double& value) {
    int64_t bits = 0;
    if (!readInt64(bits)) {
        return false;
    }
    value = std::bit_cast<double>(bits);
    return true;
}

bool SaveReader::readString(std::string& value) {
    int32_t length = 0;
    // A minimum element size of 1 limits the length to the bytes that remain, and a negative
    // length fails here before take sees it.
    if (!readCount(length, 1, "text")) {
        return false;
    }
    const uint8_t* start = nullptr;
    if (!take(static_cast<size_t>(length), "text", start)) {
        return false;
    }
    value.assign(reinterpret_cast<const char*>(start), static_cast<size_t>(length));
    return true;
}

bool SaveReader::readCount(int32_t& count, size_t minimumElementBytes, const char* what) {
    int32_t value = 0;
    if (!readInt32(value)) {
        return false;
    }
    if (value < 0) {
        return fail(std::string("negative length of ") + what);
    }
    // Dividing remaining() instead of multiplying the count avoids overflow: with 100 bytes left
    // and 18-byte elements, 5 passes and 6 fails.
    if (static_cast<size_t>(value) > remaining() / minimumElementBytes) {
        return fail(std::string("length of ") + what + " (" + std::to_string(value) +
                    ") runs past the end of the file");
    }
    count = value;
    return true;
}

}  // namespace TAV
