// G_WINDOW: building from the description, resources, the frame update,
// input and drawing. The transitions are in g_window_transition.cpp.
#include "engine/gui/windows/g_window.h"

#include "engine/gui/windows/g_window_placement.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/tc_repository.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/text_parse.h"

namespace TAV {

namespace {

// The thunks adapt the callback's void* form to member calls; the pointer is the window stored in
// the callback by the constructor.
int finishShowingThunk(void* window) {
    static_cast<G_WINDOW*>(window)->finishShowing();
    return 0;
}

int finishHidingThunk(void* window) {
    static_cast<G_WINDOW*>(window)->finishHiding();
    return 0;
}

// The sprite description named by the "background" element, read whole and
// handed back at once; null (reported) when it cannot be read.
std::unique_ptr<G_SPRITE> readSpriteDescription(const std::string& resourceName) {
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        reportError("Window: the background sprite description \"" + resourceName +
                    "\" cannot be read; the window has no tint");
        return nullptr;
    }
    // The sprite is built from the document's root while the document is still alive.
    return std::make_unique<G_SPRITE>(document.root());
}

}  // namespace

G_WINDOW::G_WINDOW(pugi::xml_node description) {
    // Parenting the form's root to the placement means moving the placement during a transition
    // moves every control.
    form.root->transform.parent = &placement.transform;
    shownCallback = TC_CALLBACK{this, "shown", &finishShowingThunk};
    hiddenCallback = TC_CALLBACK{this, "hidden", &finishHidingThunk};
    // An empty description is reported but building goes on, so the window keeps every default
    // attribute.
    if (description.empty()) {
        reportError("Window: the description is empty; a window without controls is made");
    }
    const WindowAttributes attributes = readWindowAttributes(description);
    applyAttributes(attributes);
    const pugi::xml_node gui = childByName(description, "GUI");
    // The form is only built when the GUI element has children.
    if (gui.first_child()) {
        form.build(gui);
    }
    readBackground(childByName(description, "background"));
    clickSounds = readClickSounds(childByName(description, "sounds"));
    // Placements come last because they use the show types applyAttributes has just set.
    computePlacements(attributes);
}

G_WINDOW::~G_WINDOW() = default;

void G_WINDOW::applyAttributes(const WindowAttributes& attributes) {
    name = attributes.name;
    typeOpen = attributes.typeOpen;
    typeClose = attributes.typeClose;
    typePos = attributes.typePos;
    timeShow = attributes.timeShow;
    timeHide = attributes.timeHide;
    delayShow = attributes.delayShow;
    delayHide = attributes.delayHide;
    modal = attributes.modal;
    layer = attributes.layer;
    backControl = attributes.backControl;
    arrowKeys = attributes.arrowKeys;
}

void G_WINDOW::readBackground(pugi::xml_node element) {
    if (element.empty()) {
        return;
    }
    // The colours are read before the sprite and stay set even when the sprite cannot be read.
    parseColor(readText(element.attribute("START_COLOR")), startColor);
    parseColor(readText(element.attribute("END_COLOR")), endColor);
    background = readSpriteDescription(std::string(elementText(element)));
    if (background == nullptr) {
        return;
    }
    background->setSpriteHotSpot(kHotSpotCenter);
    TS_POINT size;
    // SIZE needs two numbers; with fewer the sprite keeps the size its description gives.
    if (parsePoint(readText(element.attribute("SIZE")), size) >= 2) {
        background->setSize(static_cast<float>(size.x), static_cast<float>(size.y));
    }
    // The tint is centred on the screen: a 1024 by 768 screen puts it at (512, 384).
    background->transform()->setPosition(static_cast<float>(windowScreenSize.x) / 2.0f,
                                         static_cast<float>(windowScreenSize.y) / 2.0f);
    background->setColor(startColor);
}

void G_WINDOW::computePlacements(const WindowAttributes& attributes) {
    // The start and end placements are derived from the rest placement. The window is put at the
    // way in's start, so it begins where showing it will move it from.
    rest = restPlacement(attributes);
    openStart = wayInStart(typeOpen, rest);
    closeEnd = wayOutEnd(typeClose, rest);
    placeRelative(placement, openStart.relative.x, openStart.relative.y);
}

void G_WINDOW::loadResources() {
    // The loaded flag makes repeated calls do nothing until resources are unloaded.
    if (loaded) {
        return;
    }
    loaded = true;
    form.acquireResources();
    if (background != nullptr) {
        background->bindTexture();
    }
    // The bots hear of the load before the window's own onResourcesLoaded hook runs.
    bots.send(kWindowMessageResourcesLoaded, 0, 0, 0, nullptr, 0);
    onResourcesLoaded();
}

int G_WINDOW::unloadResources(bool force) {
    if (!loaded) {
        return 0;
    }
    if (busy && !force) {
        // A transition still draws the controls: unload when it has ended.
        unloadPending = true;
        return 0;
    }
    unloadPending = false;
    loaded = false;
    form.releaseResources();
    if (background != nullptr) {
        background->unbindTexture();
    }
    bots.send(kWindowMessageResourcesReleased, 0, 0, 0, nullptr, 0);
    onResourcesReleased();
    // Without a repository there is nothing to collect and the result is 0.
    return tcREPOSITORY != nullptr ? tcREPOSITORY->collect() : 0;
}

int G_WINDOW::update() {
    if (closed) {
        return kWindowClosed;
    }
    transitionBots.update();
    form.update();
    // Closed is checked again after the transition and form passes, so a window closed by them
    // skips its own hook, bots and timer.
    if (closed) {
        return kWindowClosed;
    }
    onUpdate();
    bots.update();
    secondTimer += frameDelta;
    // The timer is reset to zero rather than reduced, so any excess is dropped. Frames of 0.3
    // seconds reach 1.2, call onSecond, then count again from 0.
    if (secondTimer >= kWindowSecond) {
        onSecond();
        secondTimer = 0.0f;
    }
    return kWindowUpdated;
}

int G_WINDOW::takeEvent(TS_GUI_EVENT* event) {
    form.lastEvent = event;
    lastEvent = event;
    // A pass that produced no event lets the input go on to the windows below.
    return event != nullptr ? kWindowInputTaken : kWindowInputIgnored;
}

// A press reaches here with false and a release with true, so onControlEvent runs for both while
// the sound and controlClicked only follow the release.
void G_WINDOW::reactToClick(int id, bool withSoundAndCallback) {
    if (withSoundAndCallback && playSound != nullptr) {
        const auto sound = clickSounds.find(id);
        // A control without a sound entry is played with an empty name.
        playSound(sound != clickSounds.end() ? std::string_view(sound->second) : std::string_view());
    }
    onControlEvent(id);
    if (withSoundAndCallback) {
        callIfSet(controlClicked, id);
    }
}

int G_WINDOW::onPress(int key) {
    // A busy window takes the press as refused, so no window below reacts to it during a
    // transition.
    if (busy) {
        return kWindowInputRefused;
    }
    // The press finds its control by hover, which only moves set. A move can
    // pass this window by (it was opening, under a modal window, a window
    // above took it) or stop at the control it left before the one it
    // entered: one more move pass first brings every hover up to the pointer.
    form.pointerMove();
    const int result = takeEvent(form.press());
    if (lastEvent != nullptr && lastEvent->event == kGuiEventClicked) {
        reactToClick(lastEvent->id, false);
    }
    bots.send(kWindowMessagePress, key, 0, 0, nullptr, 0);
    // A key no control used may move the focus, press or back out.
    return result == kWindowInputIgnored ? onNavigationKey(key) : result;
}

int G_WINDOW::onRelease(int key) {
    if (busy) {
        return kWindowInputRefused;
    }
    const int result = takeEvent(form.release());
    if (lastEvent != nullptr && lastEvent->event == kGuiEventClicked) {
        reactToClick(lastEvent->id, true);
    }
    bots.send(kWindowMessageRelease, key, 0, 0, nullptr, 0);
    return result;
}

int G_WINDOW::onPointerMove() {
    // While busy, a move answers ignored rather than refused and sends nothing to the bots.
    if (busy) {
        return kWindowInputIgnored;
    }
    const int result = takeEvent(form.pointerMove());
    bots.send(kWindowMessagePointerMove, 0, 0, 0, nullptr, 0);
    return result;
}

// The tint is drawn first, beneath the controls and bots, and onDrawOver last, on top of
// everything.
void G_WINDOW::draw() {
    if (background != nullptr) {
        background->draw();
    }
    form.draw();
    bots.draw();
    onDrawOver();
}

}  // namespace TAV
