// ResourceKindHandler: how the repository makes and frees the objects of one
// resource kind it cannot build itself. The renderer registers one for
// textures and the sound manager one for sounds
// (TC_REPOSITORY::setKindHandler); XML documents and raw bytes need none.
// Without a registered handler, getTexture and getSound return null.
#pragma once

#include "engine/runtime/resource_record.h"

namespace TAV {

class ResourceKindHandler {
public:
    virtual ~ResourceKindHandler() = default;

    // Makes the object from record.data (record.size bytes, read just before).
    // A handler that must keep the bytes (a sound decoding from memory) moves
    // them out of record.data; the repository frees whatever is left there.
    // `preloaded` is the sound catalogue's choice (decode now or stream) and
    // means nothing to textures. Returns null on failure; a texture handler
    // returns its default object for an image it cannot decode.
    virtual void* create(ResourceRecord& record, bool preloaded) = 0;

    // Frees an object create made (never called for the default object).
    virtual void destroy(void* object) = 0;

    // The object handed out when a resource is missing (the renderer's
    // default texture); never reference-counted, never freed by the
    // repository. Kinds without one return null.
    virtual void* defaultObject() const { return nullptr; }

    bool isDefault(const void* object) const { return object != nullptr && object == defaultObject(); }
};

}  // namespace TAV
