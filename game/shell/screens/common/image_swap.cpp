// Replacing an image control by one of another picture.
#include "game/shell/screens/common/image_swap.h"

#include <algorithm>
#include <memory>

#include "engine/gui/controls/tc_gui_image.h"

namespace game {

// The old image must be found among its parent's owned children, because the new image takes over
// that same slot; a control the parent does not list is left untouched.
bool swapImagePicture(TAV::TC_GUI_FORM& form, int id, const std::string& textureName, bool loaded) {
    auto* old = dynamic_cast<TAV::TC_GUI_IMAGE*>(form.findById(id));
    if (old == nullptr || old->parent == nullptr) {
        return false;
    }
    auto& siblings = old->parent->children;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(),
                     [old](const std::unique_ptr<TAV::TC_GUI_OBJECT>& child) { return child.get() == old; });
    if (place == siblings.end()) {
        return false;
    }
    auto image = std::make_unique<TAV::TC_GUI_IMAGE>(id, textureName);
    image->parent = old->parent;
    image->transform = old->transform;
    image->hotSpot = old->hotSpot;
    image->visible = old->visible;
    image->enabled = old->enabled;
    // The requested size is carried over only when both sides are positive; otherwise the new
    // image keeps the size its constructor gave it.
    if (old->requestedWidth > 0 && old->requestedHeight > 0) {
        image->setSize(old->requestedWidth, old->requestedHeight);
    }
    // Children move across before the old image is destroyed, and each is pointed at the new image
    // and its transform so their placement keeps following it.
    image->children = std::move(old->children);
    for (const auto& child : image->children) {
        child->parent = image.get();
        child->transform.parent = &image->transform;
    }
    // The old image releases its resources while still alive; the assignment below destroys it, so
    // `old` must not be used after that line.
    old->releaseResources();
    *place = std::move(image);
    // Draw levels are rebuilt because the tree now holds a different object; textures are taken
    // only after that, and only when the caller says the form already has its resources.
    form.rebuildDrawLevels();
    if (loaded) {
        (*place)->acquireResources();
    }
    return true;
}

}  // namespace game
