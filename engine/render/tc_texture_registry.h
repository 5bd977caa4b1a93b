// TC_TEXTURE_REGISTRY: every texture the render device owns, plus the work
// that must wait for the render thread: pixels to hand to the device and
// device objects to free. Textures are created by the loading worker while the
// main thread draws, so every operation takes the registry's lock.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/render/tc_texture.h"

namespace TAV {

class TC_TEXTURE_REGISTRY {
public:
    struct PendingUpload {
        TC_TEXTURE* texture = nullptr;
        std::vector<uint8_t> rgba;  // size().x * size().y * 4 bytes, rows top-down
    };

    // Takes ownership and returns the texture; non-empty `pendingRgba` is
    // queued for upload in the same step, so the render thread never sees
    // the texture without its pixels.
    TC_TEXTURE* add(std::unique_ptr<TC_TEXTURE> texture, std::vector<uint8_t> pendingRgba);
    // Takes the texture out (with any upload it still waited for); null when
    // it is not registered.
    std::unique_ptr<TC_TEXTURE> remove(const TC_TEXTURE* texture);
    bool contains(const TC_TEXTURE* texture) const;
    int count() const;

    // Pixels for the render thread; a later upload replaces an earlier one.
    void queueUpload(TC_TEXTURE* texture, std::vector<uint8_t> rgba);
    // The pixels still waiting for this texture, if any (and forgets them).
    std::optional<std::vector<uint8_t>> takeUpload(const TC_TEXTURE* texture);
    std::vector<PendingUpload> takeAllUploads();

    // Textures released off the render thread: their device objects may only
    // be freed there, and the render thread may still be uploading to them,
    // so they wait for its next frame.
    void retire(std::unique_ptr<TC_TEXTURE> texture);
    std::vector<std::unique_ptr<TC_TEXTURE>> takeRetired();

    // Empties the registry (device shutdown).
    std::vector<std::unique_ptr<TC_TEXTURE>> takeAll();

private:
    mutable std::mutex mutex_;
    std::map<const TC_TEXTURE*, std::unique_ptr<TC_TEXTURE>> textures_;
    std::map<const TC_TEXTURE*, std::vector<uint8_t>> uploads_;
    std::vector<std::unique_ptr<TC_TEXTURE>> retired_;
};

}  // namespace TAV
