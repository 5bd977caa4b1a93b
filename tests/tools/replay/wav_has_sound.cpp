// Checks that a WAV file is complete and holds sound: its RIFF and data
// sizes agree with the file (the writer closed it) and some sample is not
// silence. Usage: wav-has-sound FILE.wav; exit 0 when it does, 1 otherwise.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The bytes "RIFF", a 32-bit size, then "WAVE".
constexpr size_t kRiffHeader = 12;
// Each chunk begins with a 4-byte tag and a 32-bit little-endian size.
constexpr size_t kChunkHeader = 8;

uint32_t littleEndian32(const std::vector<unsigned char>& bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// Compares four bytes, so callers first make sure `at + 4` lies within the file.
bool tagAt(const std::vector<unsigned char>& bytes, size_t at, const char* tag) {
    return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4) == tag;
}

int refuse(const char* file, const char* why) {
    std::fprintf(stderr, "wav-has-sound: %s: %s\n", file, why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wav-has-sound FILE.wav\n");
        return 2;
    }
    std::ifstream stream(argv[1], std::ios::binary);
    // A file that cannot be opened reads as no bytes and is refused below as not a WAV file.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (bytes.size() < kRiffHeader || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) {
        return refuse(argv[1], "not a WAV file");
    }
    // The RIFF size counts everything after its own 8 header bytes, so a finished file of N bytes
    // stores N - 8.
    if (littleEndian32(bytes, 4) + kChunkHeader != bytes.size()) {
        return refuse(argv[1], "the RIFF size does not match the file (the writer did not finish it)");
    }
    // The loop bound keeps each chunk header inside the file before its size is read.
    for (size_t at = kRiffHeader; at + kChunkHeader <= bytes.size();) {
        const size_t size = littleEndian32(bytes, at + 4);
        // Compared against the remaining bytes by subtraction, so a huge size cannot overflow a
        // sum.
        if (size > bytes.size() - at - kChunkHeader) {
            return refuse(argv[1], "a chunk runs past the end of the file");
        }
        if (tagAt(bytes, at, "data")) {
            const auto first = bytes.begin() + static_cast<long>(at + kChunkHeader);
            // Counts bytes, not samples: any nonzero byte in the first data chunk counts as sound.
            const size_t sounding = size - static_cast<size_t>(std::count(first, first + static_cast<long>(size), 0));
            std::printf("%s: %zu bytes of samples, %zu not zero\n", argv[1], size, sounding);
            return sounding > 0 ? 0 : 1;
        }
        // Chunks are padded to an even length, so an odd size skips one extra byte.
        at += kChunkHeader + size + size % 2;
    }
    return refuse(argv[1], "no data chunk");
}
