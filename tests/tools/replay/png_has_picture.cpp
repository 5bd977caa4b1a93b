// Checks that a PNG exists and shows a picture: not one flat colour.
// Usage: png-has-picture FILE.png; exit 0 when it does, 1 otherwise.
#include <stb/stb_image.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kChannels = 4;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png-has-picture FILE.png\n");
        return 2;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(argv[1], &width, &height, &channels, kChannels), &stbi_image_free);
    if (pixels == nullptr) {
        std::fprintf(stderr, "png-has-picture: cannot read %s\n", argv[1]);
        return 1;
    }
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    size_t differing = 0;
    for (size_t pixel = 1; pixel < count; ++pixel) {
        if (std::memcmp(pixels.get() + pixel * kChannels, pixels.get(), kChannels) != 0) {
            ++differing;
        }
    }
    std::printf("%s: %d x %d, %zu pixels differ from the first\n", argv[1], width, height, differing);
    return differing > 0 ? 0 : 1;
}
