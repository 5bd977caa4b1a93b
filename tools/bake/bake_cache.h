// Cache of the bake's slow products (encoded sounds and music), named by the
// hash of everything they are made from, so that a bake re-encodes only what
// changed and a cold bake and a warm one give the same bytes.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace bake {

class BakeCache {
public:
    explicit BakeCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The cached bytes for `key`, or `make()`'s result, which is then stored.
    // Safe to call from several threads with different keys.
    std::vector<uint8_t> get(uint64_t key, const std::function<std::vector<uint8_t>()>& make);

    int hits() const { return hits_; }
    int misses() const { return misses_; }

private:
    std::filesystem::path folder_;
    std::atomic<int> hits_ = 0;
    std::atomic<int> misses_ = 0;
};

}  // namespace bake
