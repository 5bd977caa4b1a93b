// TC_GUI_FORM: building the tree from XML, running the passes from the root,
// and drawing by depth levels grouped by texture.
#include "engine/gui/controls/tc_gui_form.h"

#include <utility>

#include "engine/gui/reader/tc_gui_reader.h"

namespace TAV {

namespace {

// Applies the operation to a control before its children, so parents acquire and release their
// resources before their children do.
void forEachPreOrder(TC_GUI_OBJECT& control, void (TC_GUI_OBJECT::*operation)()) {
    (control.*operation)();
    for (const auto& child : control.children) {
        forEachPreOrder(*child, operation);
    }
}

}  // namespace

// Draw levels start at the root's children, so the root itself is never drawn.
TC_GUI_FORM::TC_GUI_FORM() : root(std::make_unique<TC_GUI_OBJECT>(0)) {}

void TC_GUI_FORM::clear() {
    // The levels hold raw pointers into the tree, so they are dropped before the children are
    // deleted.
    drawLevels.clear();
    lastEvent = nullptr;
    root->children.clear();
}

void TC_GUI_FORM::build(pugi::xml_node element) {
    clear();
    for (pugi::xml_node child : element.children()) {
        // Only element nodes become controls; text and comment nodes are skipped.
        if (child.type() == pugi::node_element) {
            attach(*root, readControl(child));
        }
    }
    rebuildDrawLevels();
}

void TC_GUI_FORM::attach(TC_GUI_OBJECT& parentControl, std::unique_ptr<TC_GUI_OBJECT> child) {
    attachControl(parentControl, std::move(child));
}

void TC_GUI_FORM::rebuildDrawLevels() {
    drawLevels.clear();
    for (const auto& child : root->children) {
        collectLevels(*child, 0);
    }
    for (auto& level : drawLevels) {
        groupByTexture(level);
    }
}

void TC_GUI_FORM::collectLevels(TC_GUI_OBJECT& control, size_t depth) {
    // Depth grows by at most one per call, so a new level is appended exactly when depth reaches
    // the level count; a root child lands in level 0 and its child in level 1.
    if (depth == drawLevels.size()) {
        drawLevels.emplace_back();
    }
    drawLevels[depth].push_back(&control);
    for (const auto& child : control.children) {
        collectLevels(*child, depth + 1);
    }
}

TS_GUI_EVENT* TC_GUI_FORM::update() {
    // Each pass overwrites lastEvent, even with nullptr when no control reported anything.
    return lastEvent = runUpdatePass(*root);
}

TS_GUI_EVENT* TC_GUI_FORM::press() {
    return lastEvent = runPressPass(*root);
}

TS_GUI_EVENT* TC_GUI_FORM::release() {
    return lastEvent = runReleasePass(*root);
}

TS_GUI_EVENT* TC_GUI_FORM::pointerMove() {
    return lastEvent = runPointerMovePass(*root);
}

void TC_GUI_FORM::draw() {
    // Shallower levels are drawn first, so children appear over their parents; within a level the
    // order is the texture grouping, not tree order.
    for (const auto& level : drawLevels) {
        for (TC_GUI_OBJECT* control : level) {
            control->draw();
        }
    }
}

void TC_GUI_FORM::acquireResources() {
    forEachPreOrder(*root, &TC_GUI_OBJECT::acquireResources);
    // Most controls know their texture only now: group the levels again so
    // that the shared textures batch.
    for (auto& level : drawLevels) {
        groupByTexture(level);
    }
}

void TC_GUI_FORM::releaseResources() {
    forEachPreOrder(*root, &TC_GUI_OBJECT::releaseResources);
}

void groupByTexture(std::vector<TC_GUI_OBJECT*>& level) {
    // Entries before grouped are already gathered. For [A,B,A,C,B], j=0 gathers both As to give
    // [A,A,B,C,B] with grouped at 2; j=2 gathers the Bs to give [A,A,B,B,C]. Null textures form a
    // group of their own.
    size_t grouped = 0;
    for (size_t j = 0; j < level.size(); ++j) {
        const TC_TEXTURE* key = level[j]->getTexture();
        for (size_t k = grouped; k < level.size(); ++k) {
            if (level[k]->getTexture() == key) {
                std::swap(level[k], level[grouped]);
                ++grouped;
            }
        }
    }
}

}  // namespace TAV
