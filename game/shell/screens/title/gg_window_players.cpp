// The profile screen: list, create, delete, choose.
#include "game/shell/screens/title/gg_window_players.h"

#include "engine/player/g_player_list.h"
#include "engine/runtime/utf.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/screens/title/gg_window_confirm_ex.h"
#include "game/shell/screens/title/profile_name_entry.h"

namespace game {

namespace {

// Looks a control up by its id in the window and casts it to the wanted control type. The result
// is null when the id is absent or the control is another type, so every field it fills may stay
// null and each use below checks it.
template <typename Control>
Control* controlOf(const TAV::G_WINDOW& window, int id) {
    return dynamic_cast<Control*>(window.findById(id));
}

// A null button is skipped, so a layout without a new or delete button still works.
void setButtonEnabled(TAV::TC_GUI_BUTTON5* button, bool enabled) {
    if (button != nullptr) {
        button->setState(enabled ? TAV::kButtonNormal : TAV::kButtonDisabled);
    }
}

// Result of the name entry opened by askForNewProfile, with `window` being this players window
// passed as user data. Nothing happens on cancel or when create returns null. The list is refilled
// before selecting so the new name is among the items, then the buttons follow the new selection,
// and only then are profiles saved.
void afterNewProfileNamed(void* window, bool ok, const std::u16string& name) {
    if (ok && gGAME->profiles().create(name) != nullptr) {
        auto* players = static_cast<GG_WINDOW_PLAYERS*>(window);
        players->fillList();
        players->selectName(&name);
        players->updateButtons();
        gGAME->profiles().saveAll();
    }
}

// Answer of the delete question. The profile's name is read back from the question window's
// extraText, where askToDeleteSelected stored it. A no, a missing question window or a failed
// deletePlayer returns early. Otherwise the selection falls back to the current profile or the
// first name.
void afterDeleteAnswered(void* window, bool yes) {
    auto* players = static_cast<GG_WINDOW_PLAYERS*>(window);
    auto* question = dynamic_cast<GG_WINDOW_CONFIRM_EX*>(gGAME->screens().findWindow(kPlayersConfirmDeleteWindow));
    if (!yes || question == nullptr || !gGAME->deletePlayer(question->extraText)) {
        return;
    }
    players->fillList();
    players->selectName(nullptr);
    players->updateButtons();
    gGAME->profiles().saveAll();
}

}  // namespace

// Each control field is looked up once here and may be null if the layout lacks it or it is of
// another type.
GG_WINDOW_PLAYERS::GG_WINDOW_PLAYERS(pugi::xml_node description)
    : G_WINDOW(description),
      list(controlOf<TAV::TC_GUI_LISTBOX>(*this, kPlayersListId)),
      newButton(controlOf<TAV::TC_GUI_BUTTON5>(*this, kPlayersNewId)),
      deleteButton(controlOf<TAV::TC_GUI_BUTTON5>(*this, kPlayersDeleteId)),
      okControl(findById(kPlayersOkId)) {}

// Runs each time the window is about to show, so the list reflects profiles created or deleted
// since.
void GG_WINDOW_PLAYERS::onBeforeShow() {
    fillList();
    selectName(nullptr);
    updateButtons();
}

void GG_WINDOW_PLAYERS::onHidden() {
    gGAME->screens().openTitle();
}

// Clears the items and rebuilds them from the player list's names, converted from UTF-16 to UTF-8.
// With no list control or no game objects, the list is left as it was.
void GG_WINDOW_PLAYERS::fillList() {
    if (list == nullptr || gameObjects == nullptr) {
        return;
    }
    list->items.clear();
    for (const std::u16string& playerName : gameObjects->players->names()) {
        list->addItem(TAV::utf16ToUtf8(playerName));
    }
}

// Selection order: the wanted name, then the current profile's name, then the first item. An empty
// list selects nothing.
void GG_WINDOW_PLAYERS::selectName(const std::u16string* wanted) {
    if (list == nullptr || list->items.empty()) {
        return;
    }
    const GG_PLAYER* current = gGAME->profiles().current();
    if (wanted != nullptr) {
        list->selectText(*wanted);
    } else if (current != nullptr) {
        list->selectText(current->nameWide());
    } else {
        list->selectText(list->getFirstText());
    }
}

// Delete needs a selection. New is enabled only while items are fewer than the list's
// visibleCount, so with visibleCount 6 and six names it is disabled.
void GG_WINDOW_PLAYERS::updateButtons() {
    if (list == nullptr) {
        return;
    }
    setButtonEnabled(deleteButton, list->getSelectedText() != nullptr);
    setButtonEnabled(newButton, static_cast<int>(list->items.size()) < list->visibleCount);
}

// Returns 1 for the three buttons handled here and 0 for any other id.
int GG_WINDOW_PLAYERS::onControlEvent(int id) {
    switch (id) {
        case kPlayersNewId:
            askForNewProfile();
            return 1;
        case kPlayersDeleteId:
            askToDeleteSelected();
            return 1;
        case kPlayersOkId:
            chooseSelected();
            return 1;
        default:
            return 0;
    }
}

void GG_WINDOW_PLAYERS::askForNewProfile() {
    if (list != nullptr) {
        // The callback carries this window as user data, and afterNewProfileNamed casts it back.
        openProfileNameEntry({&afterNewProfileNamed, this});
    }
}

void GG_WINDOW_PLAYERS::askToDeleteSelected() {
    const std::u16string* selected = list != nullptr ? list->getSelectedText() : nullptr;
    if (selected == nullptr) {
        return;
    }
    // The answer arrives later through afterDeleteAnswered, so the selected name is copied into
    // the question's extraText for it to read back.
    auto* question =
        dynamic_cast<GG_WINDOW_CONFIRM_EX*>(gGAME->screens().openWindow(kPlayersConfirmDeleteWindow, false));
    if (question != nullptr) {
        question->extraText = *selected;
        question->resultCallback = {&afterDeleteAnswered, this};
    }
}

void GG_WINDOW_PLAYERS::chooseSelected() {
    // The window is hidden first, and the selection is read afterwards.
    hide(false);
    const std::u16string* selected = list != nullptr ? list->getSelectedText() : nullptr;
    // With nothing selected, selectPlayer gets null. It also gets null when the player list cannot
    // find the name.
    TAV::gPlayer* profile = selected != nullptr ? gameObjects->players->find(*selected) : nullptr;
    gGAME->selectPlayer(static_cast<GG_PLAYER*>(profile));
}

}  // namespace game
