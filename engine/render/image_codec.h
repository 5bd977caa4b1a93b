// Pictures in and out of the renderer: decoding any image stb_image knows
// (PNG for every shipped picture) into straight-alpha RGBA, turning TS_COLOR
// pixels into RGBA bytes, and writing RGBA pixels as a PNG file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/runtime/ts_color.h"
#include "engine/runtime/ts_point.h"

namespace TAV {

inline constexpr int kBytesPerPixel = 4;
inline constexpr int kCannotDecode = -112;

struct DecodedImage {
    TS_POINT size;
    std::vector<uint8_t> rgba;  // rows top-down, tightly packed
};

// 1 with the picture in `image`; -112 with the decoder's reason in `error`
// when the bytes are empty or not a picture it can read.
int decodeImage(std::span<const uint8_t> bytes, DecodedImage& image, std::string& error);

// TS_COLOR (0xAARRGGBB) pixels to R, G, B, A bytes.
std::vector<uint8_t> colorsToRgba(std::span<const TS_COLOR> pixels);

// 1 when written; -1 when the size is empty, the pixels too few or the file
// cannot be written.
int writePng(const std::string& path, TS_POINT size, std::span<const uint8_t> rgbaTopDown);

}  // namespace TAV
