// GG_WINDOW_HEALTH: the hearts and the refill countdown.
#include "game/shell/screens/menu_frame/gg_window_health.h"

#include "engine/gui/controls/tc_gui_wlabel.h"
#include "engine/runtime/time_text.h"
#include "engine/runtime/utf.h"
#include "game/shell/app/g_game.h"

namespace game {

namespace {

// The window that a click on the counter opens.
constexpr const char* kHeartFeedbackWindow = "FeedBack_Heart";

// A flash: the feedback window goes again as soon as it has shown.
void hideFeedbackAtOnce(void* feedbackWindow) {
    // Clears the one-shot callback before hiding, so later showings of the feedback window are not
    // cut short as well.
    auto* feedback = static_cast<TAV::G_WINDOW*>(feedbackWindow);
    feedback->shown = {};
    feedback->hide(false);
}

}  // namespace

// The labels are looked up once. Either may be null when the layout lacks it or it is not a
// TC_GUI_WLABEL, and every use checks for that.
GG_WINDOW_HEALTH::GG_WINDOW_HEALTH(pugi::xml_node description)
    : G_WINDOW(description),
      refillLabel(dynamic_cast<TAV::TC_GUI_WLABEL*>(findById(kRefillLabelId))),
      heartsLabel(dynamic_cast<TAV::TC_GUI_WLABEL*>(findById(kHeartsLabelId))) {}

void GG_WINDOW_HEALTH::onBeforeShow() {
    showHearts();
}

void GG_WINDOW_HEALTH::onUpdate() {
    showHearts();
}

void GG_WINDOW_HEALTH::showHearts() {
    // The first call keeps the label's layout text as idleText before any countdown overwrites it.
    if (refillLabel != nullptr && !idleTextTaken_) {
        idleText = refillLabel->text;
        idleTextTaken_ = true;
    }
    // Without a profile the labels keep what they showed.
    const GG_PLAYER* player = gGAME != nullptr ? gGAME->profiles().current() : nullptr;
    if (player == nullptr) {
        return;
    }
    if (heartsLabel != nullptr) {
        heartsLabel->text = TAV::utf8ToUtf16(std::to_string(player->hearts.count));
    }
    if (refillLabel != nullptr) {
        const double countdown = player->hearts.countdown;
        // Any positive countdown is formatted by timeText; 0 or less puts the idle text back.
        refillLabel->text = countdown > 0.0 ? TAV::timeText(static_cast<float>(countdown)) : idleText;
    }
}

int GG_WINDOW_HEALTH::onControlEvent(int) {
    // Every control id does the same. The click is reported as handled even when the window cannot
    // open.
    if (TAV::G_WINDOW* feedback = gGAME->screens().openWindow(kHeartFeedbackWindow, false)) {
        feedback->shown = {&hideFeedbackAtOnce, feedback};
    }
    return 1;
}

}  // namespace game
