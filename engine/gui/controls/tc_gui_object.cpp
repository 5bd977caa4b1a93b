// The base behaviour of every control: empty handlers, the flags that reach
// the whole subtree, and the id search.
#include "engine/gui/controls/tc_gui_object.h"

namespace TAV {

// The id lives in the record so emit hands out id and event together.
TC_GUI_OBJECT::TC_GUI_OBJECT(int controlId) {
    record.id = controlId;
}

TC_GUI_OBJECT::~TC_GUI_OBJECT() = default;

// Controls without per-frame behaviour answer no event, so a pass goes on to the next sibling.
TS_GUI_EVENT* TC_GUI_OBJECT::update() {
    return nullptr;
}

TS_GUI_EVENT* TC_GUI_OBJECT::onRelease() {
    return nullptr;
}

TS_GUI_EVENT* TC_GUI_OBJECT::onPress() {
    return nullptr;
}

TS_GUI_EVENT* TC_GUI_OBJECT::onPointerMove() {
    return nullptr;
}

void TC_GUI_OBJECT::draw() {}

void TC_GUI_OBJECT::setPosition(float x, float y, float z) {
    transform.position = {x, y, z};
}

void TC_GUI_OBJECT::setSize(int, int) {}

void TC_GUI_OBJECT::setEnabled(bool flag) {
    enabled = flag;
    // Each child's own override runs, so a subclass can extend the recursion.
    for (const auto& child : children) {
        child->setEnabled(flag);
    }
}

float TC_GUI_OBJECT::getWidth() const {
    return 0.0f;
}

float TC_GUI_OBJECT::getHeight() const {
    return 0.0f;
}

TC_TEXTURE* TC_GUI_OBJECT::getTexture() const {
    return nullptr;
}

void TC_GUI_OBJECT::acquireResources() {}

void TC_GUI_OBJECT::releaseResources() {}

void TC_GUI_OBJECT::setVisible(bool flag) {
    visible = flag;
    for (const auto& child : children) {
        child->setVisible(flag);
    }
}

void TC_GUI_OBJECT::setActive(bool flag) {
    active = flag;
    for (const auto& child : children) {
        child->setActive(flag);
    }
}

TC_GUI_OBJECT* TC_GUI_OBJECT::findById(int controlId) const {
    // A child is matched before its subtree and its subtree before the next sibling, so with
    // duplicate ids the first in pre-order wins.
    for (const auto& child : children) {
        if (child->id() == controlId) {
            return child.get();
        }
        if (TC_GUI_OBJECT* found = child->findById(controlId)) {
            return found;
        }
    }
    return nullptr;
}

TS_GUI_EVENT* TC_GUI_OBJECT::emit(int eventCode) {
    // The same record is reused, so a pointer handed out earlier now shows this event.
    record.event = eventCode;
    return &record;
}

void TC_GUI_OBJECT::fireHook(const std::unique_ptr<TC_CALLBACK>& hook) {
    if (hook != nullptr && hook->function != nullptr) {
        callCallback(hook.get(), this);
    }
}

void attachControl(TC_GUI_OBJECT& parent, std::unique_ptr<TC_GUI_OBJECT> child) {
    if (child == nullptr) {
        return;
    }
    // The transform parent makes the child's position relative to the parent's.
    child->parent = &parent;
    child->transform.parent = &parent.transform;
    parent.children.push_back(std::move(child));
}

}  // namespace TAV
