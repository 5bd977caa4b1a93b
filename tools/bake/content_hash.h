// Content hashes for the bake: names cached outputs and seeds what must look
// random but be the same on every run (the zip encryption headers).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace bake {

inline constexpr uint64_t kHashStart = 0xCBF29CE484222325ull;

// 64-bit FNV-1a, continued from `hash` so that several pieces can be chained.
uint64_t hashBytes(std::span<const uint8_t> bytes, uint64_t hash = kHashStart);
uint64_t hashText(std::string_view text, uint64_t hash = kHashStart);
// Sixteen lower-case hexadecimal digits.
std::string hashName(uint64_t hash);

}  // namespace bake
