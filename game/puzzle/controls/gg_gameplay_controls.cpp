// The gameplay controls group: loading, dispatch order and listeners.
#include "game/puzzle/controls/gg_gameplay_controls.h"

#include <algorithm>

#include "engine/gui/reader/tc_gui_reader.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"

namespace game {

using namespace TAV;

namespace {

// Groups the hint, pause, store and reset-selection controls with a tool-switch check box. The
// group gives them the host and loads them in a fixed order, then dispatches updates, keys and
// pointer moves in an order where the tool switch goes first and some controls end the pass.
// Listeners registered here are told of presses, switches and resets. LoadResources and
// ReleaseResources run in opposite orders, and the switch is reset to the fill tool each time its
// resources load.
bool isPressOrClick(const TS_GUI_EVENT* event) {
    return event != nullptr && (event->event == kGuiEventPressed || event->event == kGuiEventClicked);
}

}  // namespace

bool GG_GAMEPLAY_CONTROLS::Load(GG_CONTROL_HOST& host, const GameplayControlFiles& files, bool storeSwitch) {
    // The host is set before loading so every control can reach the scene once it acts.
    hintButton.host = &host;
    pauseButton.host = &host;
    storeButton.host = &host;
    resetSelection.host = &host;
    // && stops at the first control that fails; the ones before it stay loaded.
    return hintButton.Load(files.hintButton) && pauseButton.Load(files.pause) &&
           storeButton.Load(storeSwitch ? files.storeButton : files.storeButtonEmpty) &&
           resetSelection.Load(files.resetSelection) && LoadToolSwitch(files.ambient);
}

bool GG_GAMEPLAY_CONTROLS::LoadToolSwitch(const char* ambientFile) {
    // Cleared first, so a failed read leaves no switch.
    toolSwitchForm.clear();
    toolSwitch = nullptr;
    const RepositoryDocument document(ambientFile);
    if (!document.loaded()) {
        reportError(std::string("Gameplay: the controls' file \"") + ambientFile + "\" cannot be read");
        return false;
    }
    // The control is read from the first child of the "check_mode" element.
    std::unique_ptr<TC_GUI_OBJECT> control = readControl(childByName(document.root(), "check_mode").first_child());
    // Only a check box can choose the tool; anything else leaves no switch.
    if (auto* checkBox = dynamic_cast<TC_GUI_CHECKBOX_INTERFACE*>(control.get())) {
        toolSwitch = checkBox;
        toolSwitchForm.attach(*toolSwitchForm.root, std::move(control));
        toolSwitchForm.rebuildDrawLevels();
    }
    // A file without a usable check box still loads; the group then runs with no switch.
    return true;
}

int GG_GAMEPLAY_CONTROLS::Update() {
    if (toolSwitch != nullptr) {
        toolSwitchForm.update();
    }
    // A non-zero result from the hint or the reset tray ends the pass, so the controls after it
    // skip this update.
    if (const int result = hintButton.Update(); result != 0) {
        return result;
    }
    if (const int result = resetSelection.Update(); result != 0) {
        return result;
    }
    pauseButton.Update();
    storeButton.Update();
    return 0;
}

int GG_GAMEPLAY_CONTROLS::OnKeyDown(int key) {
    // The switch sees the key first; when it reports a press or click, the key is taken and no
    // other control sees it.
    if (!toolSwitchBlocked && toolSwitch != nullptr && isPressOrClick(toolSwitchForm.press())) {
        tellListeners(&cControlDelegate::OnToolSwitched);
        return kControlTaken;
    }
    // The hint's result is not returned, so the pause and store buttons still see the same key.
    hintButton.OnKeyDown(key);
    if (const int result = pauseButton.OnKeyDown(key); result != 0) {
        tellListeners(&cControlDelegate::OnPausePressed);
        return result;
    }
    if (const int result = storeButton.OnKeyDown(key); result != 0) {
        tellListeners(&cControlDelegate::OnStorePressed);
        return result;
    }
    return 0;
}

int GG_GAMEPLAY_CONTROLS::OnKeyUp(int key) {
    // A switch that toggles on release must see the release too.
    if (!toolSwitchBlocked && toolSwitch != nullptr) {
        toolSwitchForm.release();
    }
    pauseButton.OnKeyUp(key);
    storeButton.OnKeyUp(key);
    // Only the reset tray tells listeners here; the result is always 0.
    if (resetSelection.OnKeyUp(key) != 0) {
        tellListeners(&cControlDelegate::OnSelectionReset);
    }
    return 0;
}

int GG_GAMEPLAY_CONTROLS::OnMouseMove() {
    if (toolSwitch != nullptr) {
        toolSwitchForm.pointerMove();
    }
    // The hint button is not given pointer moves.
    pauseButton.OnMouseMove();
    storeButton.OnMouseMove();
    resetSelection.OnMouseMove();
    return 0;
}

void GG_GAMEPLAY_CONTROLS::DrawHintAndStore() {
    hintButton.Draw();
    storeButton.Draw();
}

void GG_GAMEPLAY_CONTROLS::DrawResetToolAndPause() {
    resetSelection.Draw();
    if (toolSwitch != nullptr) {
        toolSwitchForm.draw();
    }
    pauseButton.Draw();
}

void GG_GAMEPLAY_CONTROLS::LoadResources() {
    // Loaded in this order and released in the reverse order.
    hintButton.LoadResources();
    pauseButton.LoadResources();
    storeButton.LoadResources();
    resetSelection.LoadResources();
    if (toolSwitch != nullptr) {
        toolSwitchForm.acquireResources();
        toolSwitch->setVisible(true);
        // The switch places its knob only once its pictures are loaded:
        // every level starts with the fill tool.
        toolSwitch->setChecked(true, true);
    }
}

void GG_GAMEPLAY_CONTROLS::ReleaseResources() {
    if (toolSwitch != nullptr) {
        // Hidden before its resources go.
        toolSwitch->setVisible(false);
        toolSwitchForm.releaseResources();
    }
    resetSelection.ReleaseResources();
    storeButton.ReleaseResources();
    pauseButton.ReleaseResources();
    hintButton.ReleaseResources();
}

void GG_GAMEPLAY_CONTROLS::AddListener(cControlDelegate* listener) {
    // Null and duplicate listeners are ignored, so each listener hears an event once.
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void GG_GAMEPLAY_CONTROLS::RemoveListener(cControlDelegate* listener) {
    // Removes every matching entry; an absent listener is a no-op.
    std::erase(listeners, listener);
}

void GG_GAMEPLAY_CONTROLS::SetHintCount(int hints) {
    hintButton.SetCount(hints);
    storeButton.SetHintCount(hints);
}

bool GG_GAMEPLAY_CONTROLS::FillToolSelected() const {
    return toolSwitch == nullptr || toolSwitch->isChecked();
}

void GG_GAMEPLAY_CONTROLS::SelectFillTool() {
    if (toolSwitch != nullptr) {
        // Checks the fill tool without telling the listeners.
        toolSwitch->setChecked(true, false);
    }
}

}  // namespace game
