// GG_WINDOW_OPTIONS: "Options": music and sound volumes, the game cursor and
// fullscreen for the current profile, applied while the window is open;
// OK keeps them, cancel restores what was there. The language button turns
// through the shipped languages; OK keeps the choice for the next start.
// Help and credits open from here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/windows/g_window.h"
#include "game/puzzle/records/gg_player.h"

namespace TAV {
class TC_GUI_CHECKBOX_INTERFACE;
class TC_GUI_SIMPLE_SLIDER;
}  // namespace TAV

namespace game {

inline constexpr int kOptionsOkId = 3;
inline constexpr int kOptionsCancelId = 4;
inline constexpr int kOptionsHelpId = 5;
inline constexpr int kOptionsCreditsId = 6;
inline constexpr int kOptionsFullscreenId = 7;
inline constexpr int kOptionsCursorId = 8;
inline constexpr int kOptionsSoundId = 9;
inline constexpr int kOptionsMusicId = 10;
inline constexpr int kOptionsFullscreenCaptionId = 11;
inline constexpr int kOptionsLanguageId = 12;
inline constexpr int kOptionsLanguageNameId = 112;
inline constexpr int kOptionsLanguageNoteId = 13;
inline constexpr int kCreditsCloseId = 1;

class GG_WINDOW_OPTIONS : public TAV::G_WINDOW {
public:
    explicit GG_WINDOW_OPTIONS(pugi::xml_node description);

    void onBeforeShow() override;
    int onPointerMove() override;
    int onControlEvent(int id) override;

    GG_PLAYER* profile = nullptr;
    std::unique_ptr<GG_PLAYER> backup;
    bool fullscreenBefore = false;
    // The language shown on the button; kept by OK.
    std::string languageChoice;

private:
    void apply();
    void cancel();
    void keepLanguage();
    void showLanguage();
    TAV::TC_GUI_SIMPLE_SLIDER* slider(int id) const;
    TAV::TC_GUI_CHECKBOX_INTERFACE* checkBox(int id) const;
};

}  // namespace game
