// The texture check of picture-cross-view's window mode: which controls
// draw the renderer's default texture, that is, name a picture the
// resources do not hold.
#include <array>
#include <string_view>

#include "engine/resources/tc_repository.h"
#include "engine/resources/xml_values.h"
#include "tools/view/view_window.h"

namespace view {

namespace {

using namespace TAV;

// Every attribute of the control description format that names a picture.
constexpr std::array<std::string_view, 19> kPictureAttributes{
    "TEXTURE",       "FONT_TEXTURE",     "TX_PANEL",    "TX_BTN",   "TX_1_1", "TX_1_2", "TX_1_3",
    "TX_2_1",        "TX_2_2",           "TX_2_3",      "TX_3_1",   "TX_3_2", "TX_3_3", "LIST_TEXTURE",
    "PANEL_TEXTURE", "SLIDER12_TEXTURE", "ROW_TEXTURE", "PROGRESS", "RUNNER"};

std::string describe(pugi::xml_node control) {
    return std::string(control.name()) + " " + std::string(readText(control.attribute("ID")));
}

// Resolves the name as a control would and hands the reference back.
bool resolvesToDefault(std::string_view name) {
    TC_TEXTURE* texture = tcREPOSITORY->getTexture(name);
    const bool missing = texture == nullptr || tcREPOSITORY->isDefaultTexture(texture);
    if (!missing) {
        tcREPOSITORY->releaseObject(texture);
    }
    return missing;
}

void checkDescribed(pugi::xml_node controls, std::vector<std::string>& found) {
    for (pugi::xml_node control : controls.children()) {
        if (control.type() != pugi::node_element) {
            continue;
        }
        for (std::string_view attribute : kPictureAttributes) {
            const pugi::xml_attribute named = control.attribute(std::string(attribute).c_str());
            if (named && resolvesToDefault(readText(named))) {
                found.push_back(describe(control) + ": " + std::string(attribute) + " \"" + named.value() +
                                "\" is not in the resources");
            }
        }
        checkDescribed(childByName(control, "CONTEXT"), found);
    }
}

void checkBuilt(const TC_GUI_OBJECT& control, std::vector<std::string>& found) {
    for (const std::unique_ptr<TC_GUI_OBJECT>& child : control.children) {
        const TC_TEXTURE* texture = child->getTexture();
        if (texture != nullptr && tcREPOSITORY->isDefaultTexture(texture)) {
            found.push_back("control " + std::to_string(child->id()) + " draws the default texture");
        }
        checkBuilt(*child, found);
    }
}

}  // namespace

std::vector<std::string> findDefaultTextures(const G_WINDOW& window, pugi::xml_node description) {
    std::vector<std::string> found;
    checkDescribed(childByName(description, "GUI"), found);
    checkBuilt(*window.form.root, found);
    return found;
}

}  // namespace view
