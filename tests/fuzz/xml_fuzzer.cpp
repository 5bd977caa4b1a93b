// libFuzzer target: arbitrary bytes go the way every description goes (the
// repository's parse), then are read as a localisation workbook and through
// the scalar conversions on every attribute and element text.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/resources/localisation_table.h"
#include "engine/resources/xml_document.h"
#include "engine/resources/xml_values.h"

namespace {

// Deeply nested input must not turn the walk into a stack hazard of our own.
constexpr int kMaxDepth = 64;

volatile int sink = 0;

void convert(std::string_view text) {
    sink = sink + TAV::parseInt(text) + static_cast<int>(TAV::parseUnsigned(text)) +
           static_cast<int>(TAV::parseFloat(text)) + (TAV::parseBool(text) ? 1 : 0);
}

void walk(pugi::xml_node node, int depth) {
    if (depth > kMaxDepth) {
        return;
    }
    for (pugi::xml_attribute attribute : node.attributes()) {
        convert(TAV::readText(attribute));
    }
    convert(TAV::elementText(node));
    for (pugi::xml_node child : node.children()) {
        walk(child, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    convert(std::string_view(reinterpret_cast<const char*>(data), size));
    auto document = TAV::parseXmlDocument(std::span(data, size), "fuzz input");
    if (document == nullptr) {
        return 0;
    }
    TAV::LocalisationTable table;
    if (table.load(*document) == 1 && table.rowCount() > 0) {
        const std::string key = table.entries().front().key;
        sink = sink + static_cast<int>(table.text(key).size() + table.wideText(key).size());
    }
    walk(*document, 0);
    return 0;
}
