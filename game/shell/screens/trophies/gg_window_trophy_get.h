// GG_WINDOW_TROPHY_GET: "Trophy_Get", the announcement of one trophy just
// won: its picture, title, description and the coins it paid. A level being
// played is paused while it is open (its clock feeds the best times and the
// time trophy) and resumes when it has gone.
#pragma once

#include <string>

#include "engine/gui/windows/g_window.h"
#include "game/shell/app/g_game.h"
#include "game/shell/screens/trophies/g_item_trophy.h"

namespace TAV {
class TC_GUI_WLABEL;
}

namespace game {

inline constexpr int kTrophyGetCloseId = 1;
inline constexpr int kTrophyGetPictureId = 2;
inline constexpr int kTrophyGetBonusId = 3;
// Wide characters the filled bonus text may hold, terminator included.
inline constexpr size_t kTrophyBonusCapacity = 200;

class GG_WINDOW_TROPHY_GET : public TAV::G_WINDOW, public TrophyShowingScreen {
public:
    explicit GG_WINDOW_TROPHY_GET(pugi::xml_node windowDescription);

    void showTrophy(TAV::gTrophy& trophy) override;
    void onBeforeShow() override;
    void onHidden() override;
    void onDrawOver() override;
    int onControlEvent(int id) override;

    std::u16string title;
    std::u16string description;
    std::u16string bonusFormat;
    TrophyText titleText;
    TrophyText descriptionText;
    TAV::TC_GUI_WLABEL* bonusLabel = nullptr;

private:
    bool bonusFormatTaken_ = false;
    // This window paused the level, so it resumes it; a level paused by
    // something else (the pause menu, the shop) stays paused.
    bool pausedLevel_ = false;
};

}  // namespace game
