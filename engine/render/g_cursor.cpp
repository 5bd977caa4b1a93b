// G_CURSOR: reading the cursor description and drawing at the mouse.
#include "engine/render/g_cursor.h"

#include <string>

#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_input.h"

namespace TAV {

// Loads a cursor description and draws its sprite at the mouse. load takes the root's "file"
// attribute: it creates the sprite the first time and renames its image later, setting the
// upper-left hot spot each time. A missing "file" is reported but does not stop the load. draw
// returns 0 when there is no sprite or no mouse position, otherwise the sprite's own result.
bool G_CURSOR::load(std::string_view resourceName) {
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        reportError("Cursor: the description \"" + std::string(resourceName) + "\" cannot be read");
        return false;
    }
    const pugi::xml_attribute fileAttribute = document.root().attribute("file");
    if (!fileAttribute) {
        reportError("Cursor: \"" + std::string(resourceName) + "\" names no \"file\"");
    }
    const std::string file(readText(fileAttribute));
    if (sprite_ == nullptr) {
        sprite_ = std::make_unique<G_SPRITE>(file);
    } else {
        sprite_->setFileName(file);
    }
    sprite_->setSpriteHotSpot(kHotSpotUpperLeft);
    return true;
}

int G_CURSOR::draw() {
    if (sprite_ == nullptr || tcMOUSE_POSITION == nullptr) {
        return 0;
    }
    sprite_->transform()->setPosition(static_cast<float>(tcMOUSE_POSITION->x), static_cast<float>(tcMOUSE_POSITION->y));
    return sprite_->draw();
}

}  // namespace TAV
