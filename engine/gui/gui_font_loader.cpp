// loadControlFont: a font description is only needed while the font is made.
#include "engine/gui/gui_font_loader.h"

#include <pugixml.hpp>

#include "engine/resources/tc_repository.h"
#include "engine/runtime/hooks.h"

namespace TAV {

std::unique_ptr<TC_FONT> loadControlFont(const std::string& descriptionName, TC_TEXTURE* page, int capacity) {
    auto font = std::make_unique<TC_FONT>();
    // Without a repository the description is null, the same as a failed load.
    pugi::xml_document* description =
        tcREPOSITORY != nullptr ? tcREPOSITORY->getXmlDocument(descriptionName) : nullptr;
    if (description == nullptr) {
        // The error is reported, but a font is still created, from an empty node.
        reportError("GUI: the font description \"" + descriptionName + "\" cannot be loaded");
    }
    font->create(description != nullptr ? description->child("font") : pugi::xml_node(), page, capacity);
    if (description != nullptr) {
        // The description goes back to the repository once create has read it; it is used nowhere
        // else here.
        tcREPOSITORY->releaseObject(description);
    }
    return font;
}

}  // namespace TAV
