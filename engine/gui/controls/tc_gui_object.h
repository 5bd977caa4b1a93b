// TC_GUI_OBJECT: the base of every control and the invisible root of a
// control tree. Input, updates and drawing travel the tree children first;
// the first control that produces an event answers for the whole pass and
// hands back its event record (id, event code).
#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/key_codes.h"
#include "engine/runtime/tc_callback.h"
#include "engine/runtime/ts_transform.h"

namespace TAV {

class TC_TEXTURE;

// Control kinds (the `kind` field).
inline constexpr int kGuiKindPlain = 0;
inline constexpr int kGuiKindButton = 1;
inline constexpr int kGuiKindCheckBox = 2;
inline constexpr int kGuiKindLineBox = 4;
inline constexpr int kGuiKindProgressBar = 5;
inline constexpr int kGuiKindPanel = 7;
inline constexpr int kGuiKindLabel = 8;
inline constexpr int kGuiKindImage = 9;
inline constexpr int kGuiKindSlider13 = 11;
inline constexpr int kGuiKindWideLabel = 13;
inline constexpr int kGuiKindListBox = 14;
inline constexpr int kGuiKindPanel9 = 15;
inline constexpr int kGuiKindSwitch = 16;

// Event codes (the `event` field of the record).
inline constexpr int kGuiEventNone = 0;
inline constexpr int kGuiEventFocus = 2;
inline constexpr int kGuiEventEntered = 3;
inline constexpr int kGuiEventLeft = 4;
inline constexpr int kGuiEventPressed = 7;
inline constexpr int kGuiEventClicked = 8;
inline constexpr int kGuiEventDragged = 9;
inline constexpr int kGuiEventChanged = 10;
inline constexpr int kGuiEventFocusOther = 11;

// The event record: which control (its id) produced which event. It lives
// inside the control, valid until the control handles its next call.
struct TS_GUI_EVENT {
    int id = 0;
    int event = kGuiEventNone;
};

class TC_GUI_OBJECT {
public:
    explicit TC_GUI_OBJECT(int controlId = 0);
    TC_GUI_OBJECT(const TC_GUI_OBJECT&) = delete;
    TC_GUI_OBJECT& operator=(const TC_GUI_OBJECT&) = delete;

    // Virtual operations, in slot order.
    virtual ~TC_GUI_OBJECT();
    virtual TS_GUI_EVENT* update();
    virtual TS_GUI_EVENT* onRelease();
    virtual TS_GUI_EVENT* onPress();
    virtual TS_GUI_EVENT* onPointerMove();
    // The control itself, never its children.
    virtual void draw();
    virtual void setPosition(float x, float y, float z);
    virtual void setSize(int width, int height);
    // This control and, through their own overrides, every descendant.
    virtual void setEnabled(bool flag);
    virtual float getWidth() const;
    virtual float getHeight() const;
    // The key a draw level is grouped by.
    virtual TC_TEXTURE* getTexture() const;
    virtual void acquireResources();
    virtual void releaseResources();

    // The flag on this control and every descendant (pre-order).
    void setVisible(bool flag);
    void setActive(bool flag);
    // Depth-first pre-order search of the descendants (not this control).
    TC_GUI_OBJECT* findById(int controlId) const;

    int id() const { return record.id; }
    // Sets the event code and hands out the record.
    TS_GUI_EVENT* emit(int eventCode);
    // Calls a script hook with this control; an absent or unbound hook does nothing.
    void fireHook(const std::unique_ptr<TC_CALLBACK>& hook);

    int kind = kGuiKindPlain;
    bool visible = true;
    bool enabled = true;
    bool active = false;
    TS_TRANSFORM transform;
    float pointerX = 0.0f;
    float pointerY = 0.0f;
    TS_GUI_EVENT record;
    TC_GUI_OBJECT* parent = nullptr;
    std::vector<std::unique_ptr<TC_GUI_OBJECT>> children;
    std::unique_ptr<TC_CALLBACK> onEnter;
    std::unique_ptr<TC_CALLBACK> onLeave;
    std::unique_ptr<TC_CALLBACK> onDown;
    std::unique_ptr<TC_CALLBACK> onUp;
};

// Links the child under the parent: parent pointer, transform parent,
// appended to the children (which take ownership). Null is ignored.
void attachControl(TC_GUI_OBJECT& parent, std::unique_ptr<TC_GUI_OBJECT> child);

// The four passes over a subtree: children first, the first non-null record
// wins; a disabled control hides its whole subtree. The answering child's
// earlier siblings (update pass) or all other siblings (the input passes)
// lose the active flag when the event is a press, click or focus event.
TS_GUI_EVENT* runUpdatePass(TC_GUI_OBJECT& control);
TS_GUI_EVENT* runReleasePass(TC_GUI_OBJECT& control);
TS_GUI_EVENT* runPressPass(TC_GUI_OBJECT& control);
// Also stores the input service's pointer in every enabled control on the way.
TS_GUI_EVENT* runPointerMovePass(TC_GUI_OBJECT& control);

}  // namespace TAV
