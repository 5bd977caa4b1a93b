// GG_WINDOW_SUNIME: filling the stars and coins counters.
#include "game/shell/screens/menu_frame/gg_window_sunime.h"

#include <string>

#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/runtime/utf.h"
#include "game/shell/app/g_game.h"

namespace game {

namespace {

// Controls that are missing or are not a TC_GUI_WLABEL are skipped; the value is written as a
// decimal number in UTF-16.
void setNumber(TAV::TC_GUI_OBJECT* control, long long value) {
    if (auto* label = dynamic_cast<TAV::TC_GUI_WLABEL*>(control)) {
        label->text = TAV::utf8ToUtf16(std::to_string(value));
    }
}

}  // namespace

void GG_WINDOW_SUNIME::onBeforeShow() {
    GG_PLAYER* player = gGAME != nullptr ? gGAME->profiles().current() : nullptr;
    if (player == nullptr) {
        return;
    }
    // Stars are written only when the window shows, while coins are also rewritten every second.
    setNumber(findById(kCounterStarsId), player->TotalStars());
    showCoins();
}

// Coins can change while the window shows, so they are rewritten each second; stars are not.
void GG_WINDOW_SUNIME::onSecond() {
    showCoins();
}

void GG_WINDOW_SUNIME::showCoins() {
    const GG_PLAYER* player = gGAME != nullptr ? gGAME->profiles().current() : nullptr;
    if (player != nullptr) {
        // The coins shown are the profile's statistics.score.
        setNumber(findById(kCounterCoinsId), player->statistics.score);
    }
}

}  // namespace game
