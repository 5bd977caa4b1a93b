// G_WINDOW: one screen or dialog. It is built from its XML description: a
// placement that moves the whole window, an optional full-screen tint, the
// control tree and click sounds per control. It comes in and goes out with
// transition bots, refuses presses and releases while one runs, and loads
// its controls' resources only when it is first opened. Concrete windows
// decide what a clicked control does (onControlEvent).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/gui/windows/g_window_callback.h"
#include "engine/gui/windows/g_window_description.h"
#include "engine/gui/windows/window_key_focus.h"
#include "engine/gui/controls/tc_gui_form.h"
#include "engine/render/g_sprite.h"
#include "engine/runtime/tc_callback.h"
#include "engine/runtime/ts_color.h"
#include "engine/scene/tc_bot_list.h"
#include "engine/scene/ts_transform3_auto.h"

namespace TAV {

class G_WINDOW_MANAGER;

// Results of update: the manager drops a window that answers closed and
// stops its pass for the frame on kWindowStopFrame.
inline constexpr int kWindowClosed = 0;
inline constexpr int kWindowStopFrame = 1;
inline constexpr int kWindowUpdated = 2;

// Input results: taken by a window that is busy with a transition, so the
// windows below see nothing of a click made during it.
inline constexpr int kWindowInputRefused = -109;
inline constexpr int kWindowInputTaken = 1;
inline constexpr int kWindowInputIgnored = 0;

// Messages a window sends its bots list.
inline constexpr int kWindowMessagePress = 47;
inline constexpr int kWindowMessageRelease = 48;
inline constexpr int kWindowMessagePointerMove = 49;
inline constexpr int kWindowMessageResourcesLoaded = 50;
inline constexpr int kWindowMessageResourcesReleased = 51;

// Seconds between two onSecond calls.
inline constexpr float kWindowSecond = 1.0f;

// Plays a control's click sound, by sound name.
using WindowSoundPlayer = void (*)(std::string_view soundName);

class G_WINDOW {
public:
    // An empty element gives a default window without controls (reported).
    explicit G_WINDOW(pugi::xml_node description);
    G_WINDOW(const G_WINDOW&) = delete;
    G_WINDOW& operator=(const G_WINDOW&) = delete;

    // Virtual operations, in slot order.
    virtual ~G_WINDOW();
    virtual void draw();
    virtual int onPress(int key);
    virtual int onRelease(int key);
    virtual int onPointerMove();
    virtual void onBeforeShow() {}
    virtual void onShowStarted() {}
    virtual void onShown() {}
    virtual void onBeforeHide() {}
    virtual int onHideStarted() { return 0; }
    virtual void onHidden() {}
    virtual void onDeactivated() {}
    virtual void onActivated() {}
    virtual void onRefresh() {}
    virtual void onResourcesLoaded() {}
    virtual void onResourcesReleased() {}
    virtual void onDrawOver() {}
    virtual void onUpdate() {}
    virtual void onSecond() {}
    virtual void reserved(int, int) {}
    virtual int onControlEvent(int id) = 0;
    virtual int update();
    // A key no control used: the focus moves, Enter presses, Escape backs
    // out (g_window_keys.cpp); kWindowInputIgnored leaves it to the windows below.
    virtual int onNavigationKey(int key);

    // Starts the way in; `immediate` forces the momental way. Nothing while open.
    void show(bool immediate);
    // Starts the way out; 0 when the window is not open.
    int hide(bool immediate);
    // The ends of the transitions, fired by their sleep bots.
    void finishShowing();
    void finishHiding();

    void loadResources();
    // Deferred (unloadPending, result 0) while busy unless forced; else the
    // repository's collection result.
    int unloadResources(bool force);
    TC_GUI_OBJECT* findById(int id) const { return form.findById(id); }

    G_WINDOW_MANAGER* manager = nullptr;
    TC_GUI_FORM form;
    TS_GUI_EVENT* lastEvent = nullptr;
    std::unique_ptr<G_SPRITE> background;
    std::string name = kDefaultWindowName;
    TS_TRANSFORM3_AUTO placement;
    TS_TRANSFORM3_AUTO openStart;
    TS_TRANSFORM3_AUTO rest;
    TS_TRANSFORM3_AUTO closeEnd;
    TC_BOT_LIST transitionBots;
    TC_BOT_LIST bots;
    int typeOpen = kShowMoveDown;
    int typeClose = kShowMoveDown;
    int typePos = kPositionMiddleScreen;
    bool closed = false;
    bool modal = false;
    bool open = false;
    bool loaded = false;
    bool active = false;
    bool busy = false;
    bool unloadPending = false;
    unsigned int layer = 0;
    int backControl = kNoBackControl;
    bool arrowKeys = true;
    WindowKeyFocus keyFocus;
    float timeShow = kDefaultTransitionTime;
    float timeHide = kDefaultTransitionTime;
    float delayShow = 0.0f;
    float delayHide = 0.0f;
    TS_COLOR startColor;
    TS_COLOR endColor;
    TC_CALLBACK hiddenCallback;
    TC_CALLBACK shownCallback;
    std::map<int, std::string> clickSounds;
    float secondTimer = 0.0f;

    UserCallback<void(int)> controlClicked;
    UserCallback<void()> showBegin;
    UserCallback<void()> showStarted;
    UserCallback<void()> shown;
    UserCallback<void()> hideBegin;
    UserCallback<int()> hideStarted;
    UserCallback<void()> hidden;
    UserCallback<void()> deactivated;
    UserCallback<void()> activated;
    WindowSoundPlayer playSound = nullptr;

private:
    void applyAttributes(const WindowAttributes& attributes);
    void readBackground(pugi::xml_node element);
    void computePlacements(const WindowAttributes& attributes);
    void addShowBots(bool immediate);
    void addHideBots(bool immediate);
    void addTintFade(TS_COLOR from, TS_COLOR to, float delay, float time);
    // The form pass's record, stored as the form's and the window's last event.
    int takeEvent(TS_GUI_EVENT* event);
    void reactToClick(int id, bool withSoundAndCallback);
    int pressBack();
};

}  // namespace TAV
