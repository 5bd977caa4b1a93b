// TC_TEXTURE: one texture of the render device. Its size is known from the
// moment it exists; the device object behind it (a GL texture name) is made
// on the render thread, possibly a frame later when the texture was created
// by the loading worker. Textures are made and freed only through TC_RENDER.
#pragma once

#include <cstdint>

#include "engine/runtime/ts_point.h"

namespace TAV {

class TC_TEXTURE {
public:
    explicit TC_TEXTURE(TS_POINT size) : size_(size) {}
    TC_TEXTURE(const TC_TEXTURE&) = delete;
    TC_TEXTURE& operator=(const TC_TEXTURE&) = delete;

    // Width and height in pixels, as the image has them (not rounded).
    TS_POINT size() const { return size_; }

    // The device's object for this texture; 0 until the device has made it.
    uint32_t deviceHandle() const { return deviceHandle_; }
    void setDeviceHandle(uint32_t handle) { deviceHandle_ = handle; }

    // Which pixels the device holds: a number no other upload of any texture
    // had, so a frame drawn with new pixels never looks like an older one.
    uint64_t contentVersion() const { return contentVersion_; }
    void setContentVersion(uint64_t version) { contentVersion_ = version; }

private:
    TS_POINT size_;
    uint32_t deviceHandle_ = 0;
    uint64_t contentVersion_ = 0;
};

}  // namespace TAV
