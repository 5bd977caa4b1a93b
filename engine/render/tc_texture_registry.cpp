// The render device's texture registry and its queues for the render thread.
#include "engine/render/tc_texture_registry.h"

#include <utility>

namespace TAV {

// The raw address is the key, and it is also the handle the caller gets back.
TC_TEXTURE* TC_TEXTURE_REGISTRY::add(std::unique_ptr<TC_TEXTURE> texture, std::vector<uint8_t> pendingRgba) {
    std::lock_guard lock(mutex_);
    TC_TEXTURE* raw = texture.get();
    textures_.emplace(raw, std::move(texture));
    // An empty vector means nothing to upload; the render-thread path passes {} because its pixels
    // were already sent.
    if (!pendingRgba.empty()) {
        uploads_[raw] = std::move(pendingRgba);
    }
    return raw;
}

// Ownership moves out to the caller; an unknown pointer gives null and changes nothing.
std::unique_ptr<TC_TEXTURE> TC_TEXTURE_REGISTRY::remove(const TC_TEXTURE* texture) {
    std::lock_guard lock(mutex_);
    const auto found = textures_.find(texture);
    if (found == textures_.end()) {
        return nullptr;
    }
    std::unique_ptr<TC_TEXTURE> owned = std::move(found->second);
    textures_.erase(found);
    // The queued pixels go with the texture, so takeAllUploads, which looks each key up with at(),
    // meets only registered textures.
    uploads_.erase(texture);
    return owned;
}

bool TC_TEXTURE_REGISTRY::contains(const TC_TEXTURE* texture) const {
    std::lock_guard lock(mutex_);
    return textures_.contains(texture);
}

int TC_TEXTURE_REGISTRY::count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(textures_.size());
}

void TC_TEXTURE_REGISTRY::queueUpload(TC_TEXTURE* texture, std::vector<uint8_t> rgba) {
    std::lock_guard lock(mutex_);
    // operator[] overwrites any pending pixels: the later upload wins.
    uploads_[texture] = std::move(rgba);
}

// The pixels are moved out and the entry erased, so a second call for the same texture gives
// nullopt.
std::optional<std::vector<uint8_t>> TC_TEXTURE_REGISTRY::takeUpload(const TC_TEXTURE* texture) {
    std::lock_guard lock(mutex_);
    const auto found = uploads_.find(texture);
    if (found == uploads_.end()) {
        return std::nullopt;
    }
    std::vector<uint8_t> rgba = std::move(found->second);
    uploads_.erase(found);
    return rgba;
}

std::vector<TC_TEXTURE_REGISTRY::PendingUpload> TC_TEXTURE_REGISTRY::takeAllUploads() {
    std::lock_guard lock(mutex_);
    std::vector<PendingUpload> pending;
    pending.reserve(uploads_.size());
    for (auto& [texture, rgba] : uploads_) {
        // at() throws std::out_of_range for an unregistered key; add and remove keep uploads_
        // keyed by registered textures.
        pending.push_back({textures_.at(texture).get(), std::move(rgba)});
    }
    // The pixels have already been moved out; clear drops the emptied entries.
    uploads_.clear();
    return pending;
}

void TC_TEXTURE_REGISTRY::retire(std::unique_ptr<TC_TEXTURE> texture) {
    std::lock_guard lock(mutex_);
    retired_.push_back(std::move(texture));
}

std::vector<std::unique_ptr<TC_TEXTURE>> TC_TEXTURE_REGISTRY::takeRetired() {
    std::lock_guard lock(mutex_);
    // Swaps in an empty list under the lock, so textures retired afterwards wait for the next
    // call.
    return std::exchange(retired_, {});
}

// Gathers registered and retired textures alike and discards pending pixels, leaving all three
// containers empty.
std::vector<std::unique_ptr<TC_TEXTURE>> TC_TEXTURE_REGISTRY::takeAll() {
    std::lock_guard lock(mutex_);
    std::vector<std::unique_ptr<TC_TEXTURE>> all;
    all.reserve(textures_.size());
    for (auto& entry : textures_) {
        all.push_back(std::move(entry.second));
    }
    for (auto& texture : retired_) {
        all.push_back(std::move(texture));
    }
    textures_.clear();
    uploads_.clear();
    retired_.clear();
    return all;
}

}  // namespace TAV
