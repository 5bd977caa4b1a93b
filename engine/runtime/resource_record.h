// One file the repository knows: where its bytes are (a folder or a zip
// archive under the resources directory) and, once loaded, the object made
// from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TAV {

enum class ResourceKind : int { None = 0, RawBytes = 1, Texture = 2, Sound = 3, XmlDocument = 4 };

struct ResourceRecord {
    std::string name;           // file name in its folder, or full entry name in its archive
    std::string path;           // folder or archive relative to the resources directory
    std::string password;       // archive password, empty when none
    int size = 0;               // size of the raw bytes (a folder read counts a terminating zero)
    std::vector<uint8_t> data;  // raw bytes while kind is RawBytes
    void* object = nullptr;     // the loaded texture, sound or XML document
    int references = 0;
    ResourceKind kind = ResourceKind::None;
    bool loaded = false;
    bool releaseMark = false;
};

// The resource name a record answers to: its path, one blank, its file name
// (the file name alone in the main repository).
inline std::string resourceName(const ResourceRecord& record) {
    return record.path.empty() ? record.name : record.path + ' ' + record.name;
}

}  // namespace TAV
