// Parsing description bytes into a pugixml document.
#include "engine/resources/xml_document.h"

#include <string>

#include "engine/runtime/hooks.h"

namespace TAV {

// Walks the subtree in document order without recursion: it steps down to a first child (counting
// one level) or else climbs until a next sibling exists (giving back a level per step up). It
// stops with true the moment the count passes `limit`, so a refused document is not walked to its
// end. For the document node the root element is level 1, so with a limit of 128 a chain of 129
// nested elements is refused.
bool nestsDeeperThan(pugi::xml_node node, int limit) {
    int depth = 0;
    pugi::xml_node current = node;
    do {
        if (current.first_child()) {
            current = current.first_child();
            if (++depth > limit) {
                return true;
            }
            continue;
        }
        // Climbing stops at `node` itself, so the walk never leaves the subtree it was given.
        while (current != node && !current.next_sibling()) {
            current = current.parent();
            --depth;
        }
        // Back at `node` means the whole subtree was seen, and the loop condition then ends the
        // walk. A node without children ends it on the first pass.
        current = current != node ? current.next_sibling() : node;
    } while (current != node);
    return false;
}

// Both refusals go through reportError, so lastError holds the message and onError has run before
// null is returned. The depth check runs only on a document that parsed.
std::unique_ptr<pugi::xml_document> parseXmlDocument(std::span<const uint8_t> bytes, std::string_view source) {
    auto document = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        document->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        // The offset is the position pugixml reports for the parse error.
        reportError("XML: a parse error in \"" + std::string(source) + "\": " + result.description() + " at offset " +
                    std::to_string(result.offset));
        return nullptr;
    }
    if (nestsDeeperThan(*document, kMaxElementNesting)) {
        reportError("XML: \"" + std::string(source) + "\" nests elements deeper than " +
                    std::to_string(kMaxElementNesting) + " levels and is refused");
        return nullptr;
    }
    return document;
}

}  // namespace TAV
