// The store button: shown only while the player has no hint.
#include "game/puzzle/controls/gg_store_button.h"

#include "engine/resources/repository_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"

namespace game {

using namespace TAV;

// Speed and delay default to 1 and 2. shownPosition is the button's position as loaded.
// hiddenPosition equals it until LoadResources knows the button's height.
bool GG_STORE_BUTTON::Load(const char* resourceName) {
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        reportError(std::string("Gameplay: the store button's file \"") + resourceName + "\" cannot be read");
        return false;
    }
    const pugi::xml_node root = document.root();
    speed = readFloat(root.attribute("speed"), 1.0f);
    delay = readFloat(root.attribute("delay"), 2.0f);
    ReadButton(root);
    if (button != nullptr) {
        shownPosition = button->transform.getPosition();
        hiddenPosition = shownPosition;
    }
    return true;
}

// The target depends on hintCount. At zero or below, the button slides to shownPosition; otherwise
// it slides to hiddenPosition, at the loaded speed.
void GG_STORE_BUTTON::slideToPlace() {
    if (button != nullptr) {
        slideTo(button->transform, hintCount <= 0 ? shownPosition : hiddenPosition, speed);
    }
}

void GG_STORE_BUTTON::SetHintCount(int hints) {
    hintCount = hints;
    slideToPlace();
}

int GG_STORE_BUTTON::OnKeyDown(int) {
    // This button acts on press rather than release, and only while it is offered and enabled.
    if (disabled != 0 || !callingToAction() || !reports(form.press(), kGuiEventPressed)) {
        return 0;
    }
    return Use();
}

int GG_STORE_BUTTON::Use() {
    // The same checks are repeated here, so a keyboard Use cannot open the shop while hints remain
    // or the button is disabled.
    if (disabled != 0 || !callingToAction()) {
        return 0;
    }
    if (host != nullptr) {
        host->OpenWindow(kShopWindow);
        host->Pause();
    }
    return kControlTaken;
}

int GG_STORE_BUTTON::OnKeyUp(int) {
    // A release only resets the form while the button is offered, and it is never claimed.
    if (callingToAction()) {
        form.release();
    }
    return 0;
}

int GG_STORE_BUTTON::OnMouseMove() {
    return callingToAction() ? GGButtonControl::OnMouseMove() : 0;
}

void GG_STORE_BUTTON::Draw() {
    if (callingToAction()) {
        GGButtonControl::Draw();
    }
}

void GG_STORE_BUTTON::LoadResources() {
    if (resourcesLoaded) {
        return;
    }
    GGButtonControl::LoadResources();
    if (button != nullptr) {
        // The hidden spot is one button height below the shown one: shown (100, 500) with height
        // 64 gives (100, 564). The button is placed there, then slides to whichever place the hint
        // count picks.
        hiddenPosition = {shownPosition.x, shownPosition.y + button->getHeight()};
        button->transform.setPosition(hiddenPosition.x, hiddenPosition.y);
        slideToPlace();
    }
}

}  // namespace game
