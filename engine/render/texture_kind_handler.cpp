// The repository's texture handler over the current render device.
#include "engine/render/texture_kind_handler.h"

#include <algorithm>
#include <span>

#include "engine/render/tc_render.h"

namespace TAV {

void* TextureKindHandler::create(ResourceRecord& record, bool) {
    if (tcRENDER == nullptr) {
        return nullptr;
    }
    // A folder read counts a terminating zero in the data but not in size.
    const size_t length = std::min(record.data.size(), static_cast<size_t>(std::max(record.size, 0)));
    return tcRENDER->loadTextureFromMemory(std::span(record.data.data(), length), resourceName(record));
}

void TextureKindHandler::destroy(void* object) {
    if (tcRENDER != nullptr) {
        tcRENDER->releaseTexture(static_cast<TC_TEXTURE*>(object));
    }
}

void* TextureKindHandler::defaultObject() const {
    return tcRENDER != nullptr ? tcRENDER->defaultTexture() : nullptr;
}

TextureKindHandler* textureKindHandler() {
    static TextureKindHandler handler;
    return &handler;
}

}  // namespace TAV
