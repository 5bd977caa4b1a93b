// TC_GUI_FORM: the control tree of one window. It owns the root, runs the
// passes from it and draws the tree depth level by depth level, each level
// ordered so that controls sharing a texture are drawn next to each other.
#pragma once

#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "engine/gui/controls/tc_gui_object.h"

namespace TAV {

class TC_GUI_FORM {
public:
    TC_GUI_FORM();
    TC_GUI_FORM(const TC_GUI_FORM&) = delete;
    TC_GUI_FORM& operator=(const TC_GUI_FORM&) = delete;

    // Replaces the tree by the controls the element's children describe
    // (unknown or incomplete ones are skipped), then rebuilds the draw levels.
    void build(pugi::xml_node element);
    // Deletes every control under the root.
    void clear();
    void attach(TC_GUI_OBJECT& parentControl, std::unique_ptr<TC_GUI_OBJECT> child);
    // Walks the tree into levels by depth and groups each level by texture;
    // build calls it, code that attaches controls by hand calls it after.
    void rebuildDrawLevels();

    TS_GUI_EVENT* update();
    TS_GUI_EVENT* press();
    TS_GUI_EVENT* release();
    TS_GUI_EVENT* pointerMove();
    void draw();
    void acquireResources();
    void releaseResources();
    TC_GUI_OBJECT* findById(int controlId) const { return root->findById(controlId); }

    TS_GUI_EVENT* lastEvent = nullptr;
    int reserved = 0;
    std::unique_ptr<TC_GUI_OBJECT> root;
    std::vector<std::vector<TC_GUI_OBJECT*>> drawLevels;

private:
    void collectLevels(TC_GUI_OBJECT& control, size_t depth);
};

// Reorders a level so that controls with the same texture are adjacent, the
// textures in the order they are first met.
void groupByTexture(std::vector<TC_GUI_OBJECT*>& level);

}  // namespace TAV
