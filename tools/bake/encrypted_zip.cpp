// Deterministic zip writer: raw deflate, the classic PKWARE stream cipher and
// the local, central and end records of the zip format.
#include "tools/bake/encrypted_zip.h"

#include <zlib.h>

#include <array>

#include "tools/bake/content_hash.h"

namespace bake {

namespace {

constexpr uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr uint32_t kCentralHeaderSignature = 0x02014B50;
constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint16_t kVersionNeeded = 20;
constexpr uint16_t kVersionMadeBy = 0x0314;  // Unix, format 2.0
constexpr uint16_t kFlagEncrypted = 0x0001;
constexpr uint16_t kMethodDeflate = 8;
// A fixed stamp, 2024-01-01 12:00:00 in DOS form: the bytes must not depend
// on when the bake ran.
constexpr uint16_t kDosTime = 12 << 11;
constexpr uint16_t kDosDate = ((2024 - 1980) << 9) | (1 << 5) | 1;
// The Unix mode, a regular file with rw-r--r--, sits in the high 16 bits of the external
// attributes, which is where zip keeps it when the made-by host is Unix.
constexpr uint32_t kRegularFileAttributes = 0100644u << 16;
constexpr size_t kEncryptionHeaderSize = 12;
constexpr int kDeflateLevel = 9;
// Negative window bits make zlib write raw deflate, with no zlib header or trailer, as zip entries
// require; 15 means a 32 KiB window.
constexpr int kRawDeflateWindow = -15;
constexpr int kMemoryLevel = 8;

// Zip stores all integers little-endian, low byte first.
void put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t value) {
    put16(out, static_cast<uint16_t>(value));
    put16(out, static_cast<uint16_t>(value >> 16));
}

void putBytes(std::vector<uint8_t>& out, const void* bytes, size_t count) {
    const auto* first = static_cast<const uint8_t*>(bytes);
    out.insert(out.end(), first, first + count);
}

std::vector<uint8_t> rawDeflate(const std::vector<uint8_t>& data) {
    z_stream stream{};
    deflateInit2(&stream, kDeflateLevel, Z_DEFLATED, kRawDeflateWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    // deflateBound gives enough room for one Z_FINISH call to finish the stream. The buffer is
    // then trimmed to total_out.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

uint32_t crcOf(const std::vector<uint8_t>& data) {
    // crc32(0, nullptr, 0) yields zlib's starting value, giving the same CRC-32 that zip headers
    // carry.
    return static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), data.data(), static_cast<uInt>(data.size())));
}

// The traditional zip cipher: three keys stirred by every plain byte.
class PkwareCipher {
public:
    // The keys start from fixed values and are stirred once by each password byte.
    explicit PkwareCipher(const std::string& password) : table_(get_crc_table()) {
        for (const char c : password) {
            stir(static_cast<uint8_t>(c));
        }
    }

    // The keystream byte comes from key 2, and the keys are then stirred with the plain byte.
    // Every cipher byte therefore depends on all earlier plain bytes, so a reader must decrypt the
    // same sequence from the start.
    uint8_t encrypt(uint8_t plain) {
        const uint32_t temp = (keys_[2] | 2) & 0xFFFF;
        const auto cipher = static_cast<uint8_t>(plain ^ ((temp * (temp ^ 1)) >> 8));
        stir(plain);
        return cipher;
    }

private:
    // One step of table-driven CRC-32 using zlib's table.
    uint32_t crcStep(uint32_t crc, uint8_t byte) const { return table_[(crc ^ byte) & 0xFF] ^ (crc >> 8); }

    // Key 0 absorbs the plain byte, key 1 takes a linear congruential step on key 0's low byte,
    // and key 2 absorbs key 1's top byte.
    void stir(uint8_t plain) {
        keys_[0] = crcStep(keys_[0], plain);
        keys_[1] = (keys_[1] + (keys_[0] & 0xFF)) * 134775813u + 1;
        keys_[2] = crcStep(keys_[2], static_cast<uint8_t>(keys_[1] >> 24));
    }

    const z_crc_t* table_;
    std::array<uint32_t, 3> keys_{0x12345678u, 0x23456789u, 0x34567890u};
};

// The 12 header bytes: eleven drawn from the entry's content, then the check
// byte, the high byte of the CRC (entries carry their CRC in the header).
std::array<uint8_t, kEncryptionHeaderSize> encryptionHeader(const ZipEntry& entry, uint32_t crc) {
    std::array<uint8_t, kEncryptionHeaderSize> header{};
    // The xorshift state is seeded from a hash of the data continued over the name. The |1 keeps
    // it non-zero, since xorshift never leaves a zero state. Bits 32 to 39 of each step make a
    // header byte, so the same entry gives the same header on every bake.
    uint64_t state = hashText(entry.name, hashBytes(entry.data)) | 1;
    for (size_t i = 0; i + 1 < header.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        header[i] = static_cast<uint8_t>(state >> 32);
    }
    header.back() = static_cast<uint8_t>(crc >> 24);
    return header;
}

std::vector<uint8_t> encryptedBody(const ZipEntry& entry, uint32_t crc, const std::string& password) {
    // A new cipher per entry restarts each entry's keystream from the password. The 12 header
    // bytes are encrypted first, so they stir the keys before any compressed byte.
    PkwareCipher cipher(password);
    std::vector<uint8_t> body;
    for (const uint8_t byte : encryptionHeader(entry, crc)) {
        body.push_back(cipher.encrypt(byte));
    }
    for (const uint8_t byte : rawDeflate(entry.data)) {
        body.push_back(cipher.encrypt(byte));
    }
    return body;
}

// `offset` is where the entry's local header starts, which its central header must point back to;
// `entry` points into the caller's vector.
struct EntryRecord {
    const ZipEntry* entry;
    uint32_t crc;
    uint32_t storedSize;
    uint32_t offset;
};

// The run of fields that local and central headers share, in the same order: version needed,
// flags, method, time, date, CRC, stored size (the 12-byte header plus the deflate stream),
// original size, name length and extra-field length.
void putCommonFields(std::vector<uint8_t>& out, const EntryRecord& record) {
    put16(out, kVersionNeeded);
    put16(out, kFlagEncrypted);
    put16(out, kMethodDeflate);
    put16(out, kDosTime);
    put16(out, kDosDate);
    put32(out, record.crc);
    put32(out, record.storedSize);
    put32(out, static_cast<uint32_t>(record.entry->data.size()));
    put16(out, static_cast<uint16_t>(record.entry->name.size()));
    put16(out, 0);  // no extra field
}

// The central header adds "made by" before the shared fields, and after them the comment length,
// disk number, attributes and local header offset, followed by the name.
void putCentralHeader(std::vector<uint8_t>& out, const EntryRecord& record) {
    put32(out, kCentralHeaderSignature);
    put16(out, kVersionMadeBy);
    putCommonFields(out, record);
    put16(out, 0);  // comment length
    put16(out, 0);  // disk number
    put16(out, 0);  // internal attributes
    put32(out, kRegularFileAttributes);
    put32(out, record.offset);
    putBytes(out, record.entry->name.data(), record.entry->name.size());
}

void putEndRecord(std::vector<uint8_t>& out, size_t entryCount, uint32_t directoryOffset) {
    // The directory size runs from directoryOffset to the current end, so this must be called
    // right after the central headers and before anything else is appended.
    const auto directorySize = static_cast<uint32_t>(out.size() - directoryOffset);
    put32(out, kEndSignature);
    // Both disk numbers are zero: the archive is a single disk.
    put16(out, 0);
    put16(out, 0);
    put16(out, static_cast<uint16_t>(entryCount));
    put16(out, static_cast<uint16_t>(entryCount));
    put32(out, directorySize);
    put32(out, directoryOffset);
    put16(out, 0);  // comment length
}

}  // namespace

// Local headers and bodies are written first, with each record kept. The central directory then
// repeats each entry with its offset, and the end record points back at that directory. The
// records hold pointers into `entries`, which stay valid within this call.
std::vector<uint8_t> writeEncryptedZip(const std::vector<ZipEntry>& entries, const std::string& password) {
    std::vector<uint8_t> out;
    std::vector<EntryRecord> records;
    for (const ZipEntry& entry : entries) {
        const uint32_t crc = crcOf(entry.data);
        const std::vector<uint8_t> body = encryptedBody(entry, crc, password);
        // The offset is taken before the local header is written, so it points at that header's
        // signature.
        const EntryRecord record{&entry, crc, static_cast<uint32_t>(body.size()), static_cast<uint32_t>(out.size())};
        put32(out, kLocalHeaderSignature);
        putCommonFields(out, record);
        putBytes(out, entry.name.data(), entry.name.size());
        putBytes(out, body.data(), body.size());
        records.push_back(record);
    }
    const auto directoryOffset = static_cast<uint32_t>(out.size());
    for (const EntryRecord& record : records) {
        putCentralHeader(out, record);
    }
    putEndRecord(out, records.size(), directoryOffset);
    return out;
}

}  // namespace bake
