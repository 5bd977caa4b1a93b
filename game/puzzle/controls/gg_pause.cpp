// The pause button: pressed and clicked through its five-frame button.
#include "game/puzzle/controls/gg_pause.h"

#include "engine/resources/repository_document.h"
#include "engine/runtime/hooks.h"

namespace game {

using namespace TAV;

// On a missing file the error is reported and ReadButton is skipped, so no button is read from
// this document; while button stays null, OnKeyDown and OnKeyUp return 0.
bool GG_PAUSE::Load(const char* resourceName) {
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        reportError(std::string("Gameplay: the pause button's file \"") + resourceName + "\" cannot be read");
        return false;
    }
    ReadButton(document.root());
    return true;
}

int GG_PAUSE::OnKeyDown(int) {
    if (button == nullptr) {
        return 0;
    }
    // The press is claimed only when the form reports a pressed event. Otherwise 0 lets the key
    // pass on.
    return reports(form.press(), kGuiEventPressed) ? kControlTaken : 0;
}

int GG_PAUSE::OnKeyUp(int) {
    // The pause happens on release, not on press: only a release that the form reports as a click
    // runs Use and claims the key.
    if (button == nullptr || !reports(form.release(), kGuiEventClicked)) {
        return 0;
    }
    Use();
    return kControlTaken;
}

// Without a host nothing happens. Pause is called before the pause menu window is opened.
void GG_PAUSE::Use() {
    if (host != nullptr) {
        host->Pause();
        host->OpenWindow(kPauseMenuWindow);
    }
}

}  // namespace game
