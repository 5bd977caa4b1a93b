// GG_WINDOW_TROPHY_GET: showing the trophy just won.
#include "game/shell/screens/trophies/gg_window_trophy_get.h"

#include <vector>

#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/player/g_trophy.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/wide_format.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/shell/screens/common/image_swap.h"

namespace game {

// Both text styles come from the "settings" child. The bonus label may be null, in which case
// showTrophy skips the bonus.
GG_WINDOW_TROPHY_GET::GG_WINDOW_TROPHY_GET(pugi::xml_node windowDescription)
    : G_WINDOW(windowDescription),
      titleText(readTrophyText(TAV::childByName(TAV::childByName(windowDescription, "settings"), "fontTitle"))),
      descriptionText(
          readTrophyText(TAV::childByName(TAV::childByName(windowDescription, "settings"), "fontDescription"))),
      bonusLabel(dynamic_cast<TAV::TC_GUI_WLABEL*>(findById(kTrophyGetBonusId))) {}

// The label's first text is kept once as the bonus format, because the label is then overwritten
// with the filled result and later calls would otherwise format that result. The buffer is
// zero-filled, so it stays terminated.
void GG_WINDOW_TROPHY_GET::showTrophy(TAV::gTrophy& trophy) {
    title = gGAME->text(trophy.name);
    description = gGAME->text(trophy.desc);
    swapImagePicture(form, kTrophyGetPictureId, trophy.image_open, loaded);
    if (bonusLabel == nullptr) {
        return;
    }
    if (!bonusFormatTaken_) {
        bonusFormat = bonusLabel->text;
        bonusFormatTaken_ = true;
    }
    std::vector<char16_t> filled(kTrophyBonusCapacity, u'\0');
    TAV::wideFormat(filled.data(), filled.size(), bonusFormat.c_str(), trophy.bonus);
    bonusLabel->text = filled.data();
}

// Pauses only a level that is active and not already paused, and records that so onHidden resumes
// only what this window paused.
void GG_WINDOW_TROPHY_GET::onBeforeShow() {
    GG_GAMEPLAY* scene = gGAME != nullptr ? gGAME->gameplay() : nullptr;
    pausedLevel_ = scene != nullptr && scene->active != 0 && scene->paused == 0;
    if (pausedLevel_) {
        scene->Pause();
    }
}

// The flag is cleared so that a later hide does not resume the level a second time.
void GG_WINDOW_TROPHY_GET::onHidden() {
    GG_GAMEPLAY* scene = gGAME != nullptr ? gGAME->gameplay() : nullptr;
    if (pausedLevel_ && scene != nullptr) {
        scene->Resume();
    }
    pausedLevel_ = false;
}

// The title and description are drawn over the window, offset from the placement's world position.
void GG_WINDOW_TROPHY_GET::onDrawOver() {
    const TAV::TS_VECTOR3 origin = placement.transform.world().position;
    drawTrophyText(titleText, origin, title);
    drawTrophyText(descriptionText, origin, description);
}

// Only the close id is handled. It hides the window and returns 1.
int GG_WINDOW_TROPHY_GET::onControlEvent(int id) {
    if (id != kTrophyGetCloseId) {
        return 0;
    }
    hide(false);
    return 1;
}

}  // namespace game
