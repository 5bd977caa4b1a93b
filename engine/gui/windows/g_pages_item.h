// G_PAGES_ITEM: the base of one item of a paged grid (a level, a pack, a
// trophy, an offer). The grid places it by messages; the game's item class
// says how big it is, what it draws and what a click on it means. An item
// whose element has a "GUI" child carries a control tree that moves with it.
#pragma once

#include <cstdint>
#include <memory>

#include <pugixml.hpp>

#include "engine/gui/controls/tc_gui_form.h"
#include "engine/runtime/ts_transform.h"
#include "engine/scene/tc_base.h"

namespace TAV {

// Item messages beyond update (1) and draw (2).
inline constexpr int kItemMessageSetPosition = 12;
inline constexpr int kItemMessageGetWidth = 23;
inline constexpr int kItemMessageGetHeight = 24;
inline constexpr int kItemMessageLayoutNote = 25;
inline constexpr int kItemMessageSetParent = 32;
inline constexpr int kItemMessagePress = 47;
inline constexpr int kItemMessageRelease = 48;
inline constexpr int kItemMessagePointerMove = 49;
inline constexpr int kItemMessageLoadResources = 50;
inline constexpr int kItemMessageReleaseResources = 51;
inline constexpr int kItemMessagePagesEvent = 56;
// What onRelease answers when this item was clicked.
inline constexpr int kItemClicked = -109;

class G_PAGES_ITEM : public TC_BASE {
public:
    G_PAGES_ITEM(pugi::xml_node element, int32_t itemTag);

    // Virtual operations, in slot order.
    int message(int code, int a, int b, int c, void* data) override;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual void loadResources() = 0;
    virtual void releaseResources() = 0;
    virtual void draw() = 0;
    virtual void update() {}
    virtual int onRelease(int key);
    virtual int onPress(int key);
    virtual int onPointerMove();
    virtual void onPagesEvent() {}

    std::unique_ptr<TC_GUI_FORM> form;
    TS_TRANSFORM transform;
};

}  // namespace TAV
