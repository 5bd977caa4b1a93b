// image_fuzzer: arbitrary bytes loaded as a picture the way a sprite loads
// its image: by resource name through the repository into the texture
// loader of the (recording) render device. Damaged pictures must end as the
// default texture, never as a crash or an unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/tc_texture.h"
#include "tests/fuzz/fuzz_render.h"
#include "tests/fuzz/fuzz_resources.h"

namespace {

constexpr const char* kPicture = "data/share/image/gui fuzzed.png";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputResources resources;
    fuzz::useRecordingDevice(resources.repository);
    resources.write(kPicture, std::string_view(reinterpret_cast<const char*>(data), size));
    resources.load();
    TAV::TC_TEXTURE* texture = resources.repository.getTexture(kPicture);
    if (texture != nullptr && !resources.repository.isDefaultTexture(texture)) {
        resources.repository.releaseObject(texture);
    }
    return 0;
}
