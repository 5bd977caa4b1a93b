// How the repository makes and frees its texture records: through the render
// device current at the time (tcRENDER). Start-up registers it once the
// repository exists:
//   tcREPOSITORY->setKindHandler(ResourceKind::Texture, textureKindHandler());
// The handler outlives the device: once the device is gone (it frees every
// texture it owns), destroy does nothing and there is no default object.
#pragma once

#include "engine/resources/resource_kind_handler.h"

namespace TAV {

class TextureKindHandler : public ResourceKindHandler {
public:
    // Decodes the record's bytes into a texture; a picture that does not
    // decode gives the device's default texture. Null without a device.
    void* create(ResourceRecord& record, bool preloaded) override;
    void destroy(void* object) override;
    // The device's default texture, null without a device.
    void* defaultObject() const override;
};

// The one handler the engine registers.
TextureKindHandler* textureKindHandler();

}  // namespace TAV
