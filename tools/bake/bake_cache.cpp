// The content-addressed cache of slow bake products.
#include "tools/bake/bake_cache.h"

#include <cstdio>
#include <string>

#include "tools/bake/content_hash.h"
#include "tools/bake/resource_tree.h"

namespace bake {

std::vector<uint8_t> BakeCache::get(uint64_t key, const std::function<std::vector<uint8_t>()>& make) {
    const std::filesystem::path file = folder_ / (hashName(key) + ".bin");
    std::vector<uint8_t> bytes;
    if (readFile(file, bytes) && !bytes.empty()) {
        ++hits_;
        return bytes;
    }
    ++misses_;
    bytes = make();
    bool written = false;
    std::string error;
    // A cache that cannot be written only makes the next bake slower.
    if (!writeIfChanged(file, bytes, written, error)) {
        std::fprintf(stderr, "picture-cross-bake: warning: %s (not cached)\n", error.c_str());
    }
    return bytes;
}

}  // namespace bake
