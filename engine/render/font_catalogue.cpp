// The font catalogue and font references.
#include "engine/render/font_catalogue.h"

#include "engine/resources/repository_document.h"
#include "engine/resources/resource_release.h"
#include "engine/resources/tc_repository.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/text_parse.h"

namespace TAV {

// Builds the game's font catalogue from a document whose "fonts" root pairs each font name with a
// glyph table and an atlas texture, and resolves font references against it. load walks the
// entries and passes each new name to addFont, which reads the table, gets the texture from the
// repository and creates the TC_FONT. Problems are reported, but only an unreadable table keeps a
// font out. find serves both lookups and the duplicate check.
FontCatalogue* fontCatalogue = nullptr;

bool FontCatalogue::load(std::string_view resourceName) {
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        reportError("Fonts: the catalogue \"" + std::string(resourceName) + "\" cannot be read");
        return false;
    }
    const pugi::xml_node root = document.document().child("fonts");
    if (!root) {
        reportError("Fonts: \"" + std::string(resourceName) + "\" has no \"fonts\" root");
        return false;
    }
    // Non-element children and entries missing any of the three attributes are skipped silently. A
    // name already listed keeps its first entry, so a repeated name never replaces a font.
    for (const pugi::xml_node entry : root.children()) {
        const pugi::xml_attribute name = entry.attribute("name");
        const pugi::xml_attribute texture = entry.attribute("texture");
        const pugi::xml_attribute table = entry.attribute("xml");
        if (entry.type() == pugi::node_element && name && texture && table && find(readText(name)) == nullptr) {
            addFont(std::string(readText(name)), readText(texture), readText(table));
        }
    }
    // True even when some entries failed; failures show only through reportError.
    return true;
}

void FontCatalogue::addFont(const std::string& name, std::string_view textureName, std::string_view tableName) {
    const RepositoryDocument table(tableName);
    if (!table.loaded()) {
        reportError("Fonts: the glyph table \"" + std::string(tableName) + "\" of \"" + name + "\" cannot be read");
        return;
    }
    TC_TEXTURE* texture = tcREPOSITORY->getTexture(textureName);
    // A texture that fails to load still leaves the font created, drawing with the default
    // texture.
    if (isDefaultTexture(texture)) {
        reportError("Fonts: the texture \"" + std::string(textureName) + "\" of \"" + name + "\" cannot be loaded");
    }
    auto font = std::make_unique<TC_FONT>();
    if (font->create(table.document().child("font"), texture, kFontBufferCapacity) != 1) {
        reportError("Fonts: the glyph table of \"" + name + "\" has no glyphs");
    }
    fonts_.emplace(name, std::move(font));
}

TC_FONT* FontCatalogue::find(std::string_view name) const {
    // The transparent std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    const auto found = fonts_.find(name);
    return found != fonts_.end() ? found->second.get() : nullptr;
}

void FontCatalogue::releaseFonts() {
    for (auto& entry : fonts_) {
        TC_FONT& font = *entry.second;
        if (!isDefaultTexture(font.texture())) {
            releaseResourceObject(font.texture());
        }
        // The collection below may free the texture: never keep a dangling one.
        font.setTexture(rendererDefaultTexture());
    }
    if (tcREPOSITORY != nullptr) {
        tcREPOSITORY->collect();
    }
}

bool loadFontReference(pugi::xml_node node, const FontCatalogue& catalogue, FontReference& reference) {
    const pugi::xml_attribute name = node.attribute("fntName");
    if (!name) {
        return false;
    }
    reference.fontName = std::string(readText(name));
    // Colour and hot spot change only when their attribute is present; otherwise the reference
    // keeps the values it came with.
    if (const pugi::xml_attribute color = node.attribute("fntColor")) {
        parseColorHex(readText(color), reference.color);
    }
    if (const pugi::xml_attribute hotSpot = node.attribute("fntHotSpot")) {
        reference.hotSpot = parseHotSpot(readText(hotSpot));
    }
    // The name is kept even when the font is not listed, so a false result here leaves fontName
    // set and font null.
    reference.font = catalogue.find(reference.fontName);
    return reference.font != nullptr;
}

}  // namespace TAV
