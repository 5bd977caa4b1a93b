// GG_WINDOW_HELP: "Help", the illustrated rules turned page by page.
#pragma once

#include "game/shell/screens/common/paged_window.h"

namespace game {

inline constexpr int kHelpCloseId = 2;
inline constexpr int kHelpPreviousId = 3;
inline constexpr int kHelpNextId = 4;

class GG_WINDOW_HELP : public PagedWindow {
public:
    explicit GG_WINDOW_HELP(pugi::xml_node description);

    void onBeforeShow() override { updatePageButtons(); }
    int onControlEvent(int id) override;
};

}  // namespace game
