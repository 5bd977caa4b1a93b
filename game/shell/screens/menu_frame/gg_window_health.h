// GG_WINDOW_HEALTH: "Heart", the hearts counter of the menu frame with the
// time to the next refilled heart; a click flashes "FeedBack_Heart".
#pragma once

#include <string>

#include "engine/gui/windows/g_window.h"

namespace TAV {
class TC_GUI_WLABEL;
}

namespace game {

inline constexpr int kHeartsLabelId = 1;
inline constexpr int kRefillLabelId = 2;

class GG_WINDOW_HEALTH : public TAV::G_WINDOW {
public:
    explicit GG_WINDOW_HEALTH(pugi::xml_node description);

    void onBeforeShow() override;
    void onUpdate() override;
    int onControlEvent(int id) override;

    // The refill label's own text, shown while no heart is refilling; taken
    // the first time it is needed, once the label has been localised.
    std::u16string idleText;
    TAV::TC_GUI_WLABEL* refillLabel = nullptr;
    TAV::TC_GUI_WLABEL* heartsLabel = nullptr;

private:
    void showHearts();
    bool idleTextTaken_ = false;
};

}  // namespace game
