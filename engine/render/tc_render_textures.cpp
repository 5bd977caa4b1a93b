// The texture half of TC_RENDER: creation, decoding, upload and release, with
// the device work deferred to the render thread when another thread asks.
#include <string>
#include <utility>

#include "engine/runtime/platform.h"
#include "engine/render/image_codec.h"
#include "engine/render/tc_render.h"
#include "engine/runtime/hooks.h"

namespace TAV {

namespace {

// Multiplies in size_t rather than int, so callers can scale the count by bytes per pixel.
size_t pixelCount(TS_POINT size) {
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
}

}  // namespace

// True only on the recorded render thread while the device is open; once closed, every caller
// takes the queued path.
bool TC_RENDER::onRenderThread() const {
    return open_ && std::this_thread::get_id() == renderThread_;
}

TC_TEXTURE* TC_RENDER::createTexture(int width, int height) {
    const int largest = deviceMaxTextureSize();
    // Zero, negative or over-limit sizes give null, not the default texture.
    if (width <= 0 || height <= 0 || width > largest || height > largest) {
        reportError("Render: cannot create a texture of " + std::to_string(width) + "x" + std::to_string(height) +
                    " pixels");
        return nullptr;
    }
    const TS_POINT size{width, height};
    // A new texture starts with all-zero bytes, kBytesPerPixel per pixel.
    return registerDecodedTexture(size, std::vector<uint8_t>(pixelCount(size) * kBytesPerPixel, 0));
}

TC_TEXTURE* TC_RENDER::loadTextureFromMemory(std::span<const uint8_t> bytes, const std::string& name) {
    DecodedImage image;
    std::string error;
    // A failed decode and an oversized picture fall through to the same error report and return
    // the default texture.
    if (decodeImage(bytes, image, error) == 1) {
        const int largest = deviceMaxTextureSize();
        if (image.size.x <= largest && image.size.y <= largest) {
            return registerDecodedTexture(image.size, std::move(image.rgba));
        }
        error = "larger than the device's textures";
    }
    reportError("Render: cannot load the picture \"" + name + "\": " + error);
    // Without a default texture the message box appears and null is returned.
    if (defaultTexture_ == nullptr) {
        platform::current().showMessageBox("error", "defaultTexture not exist!!!");
    }
    return defaultTexture_;
}

TC_TEXTURE* TC_RENDER::registerDecodedTexture(TS_POINT size, std::vector<uint8_t> rgba) {
    auto texture = std::make_unique<TC_TEXTURE>(size);
    // On the render thread the pixels go straight to the device and the registry gets an empty
    // upload; elsewhere texture and pixels enter the registry in one locked step and reach the
    // device at the next performDeferredTextureWork.
    if (onRenderThread()) {
        sendPixels(*texture, rgba);
        return textures_.add(std::move(texture), {});
    }
    return textures_.add(std::move(texture), std::move(rgba));
}

int TC_RENDER::uploadTexture(TC_TEXTURE* texture, std::span<const TS_COLOR> pixels) {
    // Null, released or never-registered pointers are refused with -1.
    if (texture == nullptr || !textures_.contains(texture)) {
        return -1;
    }
    const size_t needed = pixelCount(texture->size());
    // Pixels past width*height are ignored by first(needed); too few is an error.
    if (pixels.size() < needed) {
        reportError("Render: too few pixels to upload to a texture");
        return -1;
    }
    std::vector<uint8_t> rgba = colorsToRgba(pixels.first(needed));
    if (onRenderThread()) {
        // Pixels queued earlier are older than these.
        textures_.takeUpload(texture);
        // Without the takeUpload above, the next deferred pass would send the older queued pixels
        // over these.
        sendPixels(*texture, rgba);
    } else {
        // A later queued upload replaces an earlier one, so only the newest pixels reach the
        // device.
        textures_.queueUpload(texture, std::move(rgba));
    }
    return 1;
}

int TC_RENDER::releaseTexture(TC_TEXTURE* texture) {
    // The default texture cannot be released this way; it, null and unregistered pointers all give
    // -1.
    if (texture == nullptr || texture == defaultTexture_) {
        return -1;
    }
    std::unique_ptr<TC_TEXTURE> owned = textures_.remove(texture);
    if (!owned) {
        return -1;
    }
    // Only a texture already current in this frame forces a flush; one merely registered does not.
    if (onRenderThread() && inFrame_ && texture == currentTexture_) {
        // A texture made later at the same address must not join this batch.
        flush();
        currentTexture_ = nullptr;
    }
    // Off the render thread, or while a frame is being recorded, the device object waits in the
    // retired list for performDeferredTextureWork; otherwise it is freed at once.
    if (!onRenderThread() || inFrame_) {
        // The frame being recorded may draw with it when it is submitted.
        textures_.retire(std::move(owned));
        return 1;
    }
    destroyTexture(std::move(owned));
    return 1;
}

void TC_RENDER::destroyTexture(std::unique_ptr<TC_TEXTURE> texture) {
    // Both cached pointers are cleared so a texture later made at the same address is not taken as
    // already current or bound.
    if (texture.get() == currentTexture_) {
        currentTexture_ = nullptr;
    }
    if (texture.get() == boundTexture_) {
        boundTexture_ = nullptr;
    }
    deviceDestroyTexture(*texture);
}

void TC_RENDER::sendPixels(TC_TEXTURE& texture, const std::vector<uint8_t>& rgba) {
    deviceUploadTexture(texture, rgba);
    // One counter serves every texture and is pre-incremented, so the first upload gets version 1
    // and 0 means never uploaded.
    texture.setContentVersion(++lastContentVersion_);
}

TS_POINT TC_RENDER::textureSize(const TC_TEXTURE* texture) const {
    // A null texture gives a default-constructed TS_POINT.
    return texture != nullptr ? texture->size() : TS_POINT{};
}

void TC_RENDER::uploadWaitingTexture(TC_TEXTURE& texture) {
    // Nothing happens when no pixels wait for this texture.
    if (auto rgba = textures_.takeUpload(&texture)) {
        sendPixels(texture, *rgba);
    }
}

void TC_RENDER::performDeferredTextureWork() {
    // Retired textures go first; remove already dropped their queued pixels, so none of the
    // uploads below targets them.
    for (auto& retired : textures_.takeRetired()) {
        destroyTexture(std::move(retired));
    }
    for (const auto& pending : textures_.takeAllUploads()) {
        sendPixels(*pending.texture, pending.rgba);
    }
}

}  // namespace TAV
