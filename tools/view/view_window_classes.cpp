// The window factory of picture-cross-view: the engine's finished window
// classes, so that any description of theirs can be drawn without the game.
#include <string_view>

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/gui/windows/g_window_editbox.h"
#include "engine/gui/windows/g_window_simple.h"
#include "engine/resources/xml_values.h"
#include "tools/view/view_window.h"

namespace view {

std::unique_ptr<TAV::G_WINDOW> makeEngineWindow(pugi::xml_node description) {
    const std::string_view type = TAV::readText(description.attribute("_type"));
    if (type == "G_WINDOW_SIMPLE") {
        return std::make_unique<TAV::G_WINDOW_SIMPLE>(description);
    }
    if (type == "G_WINDOW_CONFIRM") {
        return std::make_unique<TAV::G_WINDOW_CONFIRM>(description);
    }
    if (type == "G_WINDOW_EDITBOX") {
        return std::make_unique<TAV::G_WINDOW_EDITBOX>(description);
    }
    return nullptr;
}

}  // namespace view
