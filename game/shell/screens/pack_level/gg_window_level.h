// GG_WINDOW_LEVEL: "Levels", the level pages of the pack the shell hands
// it, with their title window and the page buttons.
#pragma once

#include "game/shell/app/g_game.h"
#include "game/shell/screens/common/paged_window.h"

namespace game {

class gPages_Level;

// The page buttons of the pack and level windows.
inline constexpr int kPagePreviousId = 1;
inline constexpr int kPageNextId = 2;

class GG_WINDOW_LEVEL : public PagedWindow, public PackShowingScreen {
public:
    explicit GG_WINDOW_LEVEL(pugi::xml_node description);

    void showPack(int packId) override;
    void onBeforeShow() override;
    void onBeforeHide() override;
    void onRefresh() override;
    int onControlEvent(int id) override;

    gPages_Level& levelPages() const;
};

}  // namespace game
