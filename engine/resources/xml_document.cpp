// Parsing description bytes into a pugixml document.
#include "engine/resources/xml_document.h"

#include <string>

#include "engine/runtime/hooks.h"

namespace TAV {

std::unique_ptr<pugi::xml_document> parseXmlDocument(std::span<const uint8_t> bytes,
                                                     std::string_view source) {
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        document->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (result) {
        return document;
    }
    reportError("XML: a parse error in \"" + std::string(source) + "\": " + result.description() +
                " at offset " + std::to_string(result.offset));
    return nullptr;
}

}  // namespace TAV
