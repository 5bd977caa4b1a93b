// GG_WINDOW_PACK_MENU: "Packs_Menu", the bottom menu of the menu screens:
// packs, trophies, options, back, shop and training.
#pragma once

#include "engine/gui/windows/g_window.h"

namespace game {

inline constexpr int kMenuPacksId = 2;
inline constexpr int kMenuTrophiesId = 3;
inline constexpr int kMenuOptionsId = 4;
inline constexpr int kMenuBackId = 5;
inline constexpr int kMenuShopId = 6;
inline constexpr int kMenuTrainingId = 8;

class GG_WINDOW_PACK_MENU : public TAV::G_WINDOW {
public:
    explicit GG_WINDOW_PACK_MENU(pugi::xml_node description) : G_WINDOW(description) {}

    int onControlEvent(int id) override;
    // Hides the pack, level, trophy and training content.
    static void hideContent(bool immediate);
};

}  // namespace game
