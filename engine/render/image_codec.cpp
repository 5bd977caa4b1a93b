// stb_image and stb_image_write behind the renderer's picture functions (the
// implementations come from libstb).
#include "engine/render/image_codec.h"

#include "engine/runtime/whole_file_write.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

namespace TAV {

namespace {

struct StbImageDeleter {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// Larger than any picture the game uses: 8192 pixels a side and 16 megapixels
// in all (64 MB decoded). A damaged header may declare far more, and the
// decoder allocates what it declares before it finds the data short.
constexpr int kLargestPictureSide = 8192;
constexpr int64_t kLargestPicturePixels = int64_t{4096} * 4096;

// True when the header is readable and declares more than a picture may have.
bool declaresTooMuch(std::span<const uint8_t> bytes, int& width, int& height) {
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) == 0) {
        return false;
    }
    return width > kLargestPictureSide || height > kLargestPictureSide ||
           int64_t{width} * int64_t{height} > kLargestPicturePixels;
}

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// A chunk's length, type and checksum around its data.
constexpr size_t kPngChunkFrame = 12;
constexpr std::array<uint8_t, 4> kPngEndType{'I', 'E', 'N', 'D'};

uint32_t bigEndian32(const uint8_t* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | uint32_t{bytes[3]};
}

// The decoder grows its buffer to a chunk's declared length before it finds
// the data short: a damaged length asks for gigabytes.
bool pngChunkRunsPastTheEnd(std::span<const uint8_t> bytes) {
    if (bytes.size() < kPngSignature.size() || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin())) {
        return false;
    }
    size_t at = kPngSignature.size();
    while (bytes.size() - at >= kPngChunkFrame) {
        const uint32_t length = bigEndian32(&bytes[at]);
        if (length > bytes.size() - at - kPngChunkFrame) {
            return true;
        }
        if (std::equal(kPngEndType.begin(), kPngEndType.end(), &bytes[at + 4])) {
            return false;
        }
        at += kPngChunkFrame + length;
    }
    return false;
}

}  // namespace

int decodeImage(std::span<const uint8_t> bytes, DecodedImage& image, std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = bytes.empty() ? "no image bytes" : "image larger than the decoder accepts";
        return kCannotDecode;
    }
    int width = 0;
    int height = 0;
    if (declaresTooMuch(bytes, width, height)) {
        error = "the header declares " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels, more than any picture may have";
        return kCannotDecode;
    }
    if (pngChunkRunsPastTheEnd(bytes)) {
        error = "a PNG chunk declares more bytes than the file holds";
        return kCannotDecode;
    }
    int channelsInFile = 0;
    std::unique_ptr<stbi_uc, StbImageDeleter> pixels(stbi_load_from_memory(
        bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channelsInFile, kBytesPerPixel));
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

namespace {

// stb's writer hands the encoded file over in pieces.
void appendBytes(void* context, void* data, int length) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + length);
}

}  // namespace

int writePng(const std::string& path, TS_POINT size, std::span<const uint8_t> rgbaTopDown) {
    if (size.x <= 0 || size.y <= 0) {
        return -1;
    }
    const size_t needed = static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * kBytesPerPixel;
    if (rgbaTopDown.size() < needed) {
        return -1;
    }
    // Encoded in memory, then written beside the file and renamed over it:
    // stb's own file writer follows links and never checks its writes.
    const int stride = size.x * kBytesPerPixel;
    std::vector<uint8_t> encoded;
    if (stbi_write_png_to_func(appendBytes, &encoded, size.x, size.y, kBytesPerPixel, rgbaTopDown.data(), stride) ==
        0) {
        return -1;
    }
    std::string error;
    return writeWholeFile(path, encoded, error) == WholeFileWrite::Ok ? 1 : -1;
}

}  // namespace TAV
