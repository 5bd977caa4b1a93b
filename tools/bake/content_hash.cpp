// 64-bit FNV-1a over bytes and text.
#include "tools/bake/content_hash.h"

#include <cstdio>

namespace bake {

namespace {

constexpr uint64_t kFnvPrime = 0x100000001B3ull;

}  // namespace

uint64_t hashBytes(std::span<const uint8_t> bytes, uint64_t hash) {
    // Arithmetic wraps modulo 2^64. Empty input returns `hash` unchanged, which lets callers chain
    // pieces.
    for (const uint8_t byte : bytes) {
        hash = (hash ^ byte) * kFnvPrime;
    }
    return hash;
}

uint64_t hashText(std::string_view text, uint64_t hash) {
    return hashBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, hash);
}

std::string hashName(uint64_t hash) {
    // Room for 16 zero-padded digits plus the terminator.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

}  // namespace bake
