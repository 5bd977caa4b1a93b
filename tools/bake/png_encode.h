// PNG encoding of straight-alpha RGBA pixels (stb_image_write, from memory).
#pragma once

#include <cstdint>
#include <vector>

namespace bake {

std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace bake
