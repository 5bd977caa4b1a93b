// Little-endian writes for the save-file codec.
#include "engine/player/save_writer.h"

#include <bit>

namespace TAV {

// Lowest byte first, mirroring SaveReader: 0x0201 with size 4 appends 01 02 00 00.
void SaveWriter::writeLittleEndian(uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void SaveWriter::writeInt32(int32_t value) {
    writeUint32(std::bit_cast<uint32_t>(value));
}

void SaveWriter::writeUint32(uint32_t value) {
    writeLittleEndian(value, 4);
}

void SaveWriter::writeInt64(int64_t value) {
    writeLittleEndian(std::bit_cast<uint64_t>(value), 8);
}

void SaveWriter::writeFloat(float value) {
    writeUint32(std::bit_cast<uint32_t>(value));
}

// Goes through the int64 bit pattern, so a double round-trips exactly with SaveReader::readDouble.
void SaveWriter::writeDouble(double value) {
    writeInt64(std::bit_cast<int64_t>(value));
}

void SaveWriter::writeString(std::string_view value) {
    // The byte count as an int32, then the raw bytes with no terminator, the layout
    // SaveReader::readString expects.
    writeInt32(static_cast<int32_t>(value.size()));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
}

}  // namespace TAV
