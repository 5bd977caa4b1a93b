// PNG bytes through stb_image_write; the same pixels always give the same bytes.
#include "tools/bake/png_encode.h"

#include <stb/stb_image_write.h>

namespace bake {

namespace {

constexpr int kPngCompression = 6;
constexpr int kChannels = 4;

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out;
    stbi_write_png_compression_level = kPngCompression;
    stbi_write_png_to_func(appendBytes, &out, width, height, kChannels, rgba.data(), width * kChannels);
    return out;
}

}  // namespace bake
