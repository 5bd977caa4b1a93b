// loadControlFont: a font description is only needed while the font is made.
#include "engine/gui/reader/gui_font_loader.h"

#include <pugixml.hpp>

#include "engine/resources/repository_document.h"
#include "engine/runtime/hooks.h"

namespace TAV {

std::unique_ptr<TC_FONT> loadControlFont(const std::string& descriptionName, TC_TEXTURE* page, int capacity) {
    auto font = std::make_unique<TC_FONT>();
    const RepositoryDocument description(descriptionName);
    if (!description.loaded()) {
        reportError("GUI: the font description \"" + descriptionName + "\" cannot be loaded");
    }
    font->create(description.document().child("font"), page, capacity);
    return font;
}

}  // namespace TAV
