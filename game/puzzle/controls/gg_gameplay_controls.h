// GG_GAMEPLAY_CONTROLS: the five controls around the board (hint, pause,
// store, reset drop zone, tool switch), the order in which they see input
// and updates, and the listeners told what the player did with them.
#pragma once

#include <vector>

#include "engine/gui/controls/tc_gui_checkbox_interface.h"
#include "engine/gui/controls/tc_gui_form.h"
#include "game/puzzle/controls/c_control_delegate.h"
#include "game/puzzle/controls/gg_hint_button.h"
#include "game/puzzle/controls/gg_pause.h"
#include "game/puzzle/controls/gg_reset_selection.h"
#include "game/puzzle/controls/gg_store_button.h"

namespace game {

inline constexpr const char* kAmbientFile = "data/share/main/GameProcess ambient.xml";

struct GameplayControlFiles {
    const char* hintButton = kHintButtonFile;
    const char* pause = kPauseFile;
    const char* storeButton = kStoreButtonFile;
    const char* storeButtonEmpty = kStoreButtonEmptyFile;
    const char* resetSelection = kResetSelectionFile;
    const char* ambient = kAmbientFile;
};

class GG_GAMEPLAY_CONTROLS {
public:
    // Loads the controls in order and stops at the first that fails. The
    // edition's store switch picks the store button's file.
    bool Load(GG_CONTROL_HOST& host, const GameplayControlFiles& files, bool storeSwitch);
    int Update();
    int OnKeyDown(int key);
    int OnKeyUp(int key);
    int OnMouseMove();
    // The controls' keyboard paths (kControlTaken when they acted): the hint,
    // or the shop when no hint is left; the tool switch; the pause menu; a
    // keyboard line dropped on the reset tray.
    int UseHintKey();
    int SwitchToolKey();
    void PauseKey();
    int DropOnResetKey();
    // Drawn in two groups around the frame and the error panel.
    void DrawHintAndStore();
    void DrawResetToolAndPause();
    void LoadResources();
    void ReleaseResources();
    void AddListener(cControlDelegate* listener);
    void RemoveListener(cControlDelegate* listener);
    // The hint and store buttons together always show the same count.
    void SetHintCount(int hints);
    // Fill (checked), absent switch counts as fill.
    bool FillToolSelected() const;
    void SelectFillTool();

    std::vector<cControlDelegate*> listeners;
    bool toolSwitchBlocked = false;
    TAV::TC_GUI_FORM toolSwitchForm;
    TAV::TC_GUI_CHECKBOX_INTERFACE* toolSwitch = nullptr;
    GG_HINT_BUTTON hintButton;
    GG_PAUSE pauseButton;
    GG_STORE_BUTTON storeButton;
    GG_RESET_SELECTION resetSelection;

private:
    bool LoadToolSwitch(const char* ambientFile);
    template <typename Notice>
    void tellListeners(Notice notice) {
        for (cControlDelegate* listener : listeners) {
            (listener->*notice)();
        }
    }
};

}  // namespace game
