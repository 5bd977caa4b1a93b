// GG_WINDOW_PLAYERS: the profile list with new, delete and OK. It fills the
// list each time it starts to show and returns to the title when it is gone.
#pragma once

#include "engine/gui/windows/g_window.h"
#include "engine/gui/controls/tc_gui_button5.h"
#include "engine/gui/controls/tc_gui_listbox.h"

namespace game {

inline constexpr int kPlayersListId = 4;
inline constexpr int kPlayersNewId = 5;
inline constexpr int kPlayersDeleteId = 6;
inline constexpr int kPlayersOkId = 8;

class GG_WINDOW_PLAYERS : public TAV::G_WINDOW {
public:
    explicit GG_WINDOW_PLAYERS(pugi::xml_node description);

    void onBeforeShow() override;
    void onHidden() override;
    int onControlEvent(int id) override;

    // The list of every profile name (as many as it holds), the selection on
    // the current profile or the first name, and the buttons' states.
    void fillList();
    void selectName(const std::u16string* wanted);
    void updateButtons();

    TAV::TC_GUI_LISTBOX* list = nullptr;
    TAV::TC_GUI_BUTTON5* newButton = nullptr;
    TAV::TC_GUI_BUTTON5* deleteButton = nullptr;
    TAV::TC_GUI_OBJECT* okControl = nullptr;

private:
    void askForNewProfile();
    void askToDeleteSelected();
    void chooseSelected();
    void refillAndSave(const std::u16string* select);
};

}  // namespace game
