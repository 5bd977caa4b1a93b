// stb_image and stb_image_write behind the renderer's picture functions (the
// implementations come from libstb).
#include "engine/render/image_codec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <memory>

namespace TAV {

namespace {

struct StbImageDeleter {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

int decodeImage(std::span<const uint8_t> bytes, DecodedImage& image, std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = bytes.empty() ? "no image bytes" : "image larger than the decoder accepts";
        return kCannotDecode;
    }
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    std::unique_ptr<stbi_uc, StbImageDeleter> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                              &channelsInFile, kBytesPerPixel));
    if (!pixels || width <= 0 || height <= 0) {
        const char* reason = stbi_failure_reason();
        error = reason != nullptr ? reason : "unknown image format";
        return kCannotDecode;
    }
    const size_t byteCount = static_cast<size_t>(width) * static_cast<size_t>(height) * kBytesPerPixel;
    image.size = {width, height};
    image.rgba.assign(pixels.get(), pixels.get() + byteCount);
    return 1;
}

std::vector<uint8_t> colorsToRgba(std::span<const TS_COLOR> pixels) {
    std::vector<uint8_t> rgba(pixels.size() * kBytesPerPixel);
    uint8_t* out = rgba.data();
    for (const TS_COLOR color : pixels) {
        *out++ = color.r();
        *out++ = color.g();
        *out++ = color.b();
        *out++ = color.a();
    }
    return rgba;
}

int writePng(const std::string& path, TS_POINT size, std::span<const uint8_t> rgbaTopDown) {
    if (size.x <= 0 || size.y <= 0) {
        return -1;
    }
    const size_t needed = static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * kBytesPerPixel;
    if (rgbaTopDown.size() < needed) {
        return -1;
    }
    const int stride = size.x * kBytesPerPixel;
    return stbi_write_png(path.c_str(), size.x, size.y, kBytesPerPixel, rgbaTopDown.data(), stride) != 0
               ? 1
               : -1;
}

}  // namespace TAV
