// How every description file becomes a document: pugixml's default parse
// options and the encoding detected from the bytes. Readers never parse
// files themselves; they ask the repository, which comes through here.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include <pugixml.hpp>

namespace TAV {

// Null when the bytes are not a well-formed document; the parser's complaint
// (naming `source`) is then reported through lastError.
std::unique_ptr<pugi::xml_document> parseXmlDocument(std::span<const uint8_t> bytes,
                                                     std::string_view source);

}  // namespace TAV
