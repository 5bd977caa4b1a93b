// GG_WINDOW_CONFIRM_EX: a question that also shows one extra line, such as
// the name of the profile about to be deleted, in its own font.
#pragma once

#include <string>

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/render/tc_font.h"
#include "engine/runtime/ts_vector.h"

namespace game {

inline constexpr const char* kPlayersConfirmDeleteWindow = "Players_Confirm_Del";

class GG_WINDOW_CONFIRM_EX : public TAV::G_WINDOW_CONFIRM {
public:
    explicit GG_WINDOW_CONFIRM_EX(pugi::xml_node description);

    void draw() override;
    void onResourcesLoaded() override;

    std::u16string extraText;
    TAV::TS_VECTOR2 extraOffset;
    std::string extraFontName;
    TAV::TC_FONT* extraFont = nullptr;
};

}  // namespace game
