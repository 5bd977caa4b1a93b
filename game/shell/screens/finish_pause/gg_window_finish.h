// GG_WINDOW_FINISH: "GP_Finish", the won level's result: time, hints,
// errors, coins, score, best time and the level number, the picture the
// player drew with its localised title, the stars pulsing in, and next,
// restart and back to the level list.
#pragma once

#include <memory>
#include <string>

#include "engine/gui/windows/g_window.h"
#include "game/shell/screens/finish_pause/finish_star_effect.h"
#include "game/puzzle/levels/level_picture.h"
#include "game/shell/screens/common/level_picture_view.h"
#include "game/shell/screens/finish_pause/level_finish_screen.h"

namespace game {

inline constexpr int kFinishNextId = 1;
inline constexpr int kFinishRestartId = 2;
inline constexpr int kFinishBackId = 3;
inline constexpr int kFinishTimeId = 4;
inline constexpr int kFinishHintsId = 5;
inline constexpr int kFinishErrorsId = 6;
inline constexpr int kFinishCoinsId = 7;
inline constexpr int kFinishBestTimeId = 8;
inline constexpr int kFinishLevelId = 9;
inline constexpr int kFinishScoreId = 10;
inline constexpr int kFinishPictureTitleId = 12;

class GG_WINDOW_FINISH : public TAV::G_WINDOW, public LevelFinishScreen {
public:
    explicit GG_WINDOW_FINISH(pugi::xml_node description);

    void prepare(const GG_LEVEL_RESULTS& results) override;
    void onShown() override;
    void onUpdate() override { stars.update(); }
    void onDrawOver() override;
    void onResourcesLoaded() override { stars.prepare(); }
    void onResourcesReleased() override { stars.release(); }
    int onControlEvent(int id) override;

    std::u16string levelNumberFormat;
    TAV::TS_POINT starOffset{};
    // The solved picture: settings "picture", "shift" from the window's
    // position to its centre and "side", its longer side in pixels.
    LevelPicture solvedPicture;
    LevelPictureView pictureView;
    TAV::TS_POINT pictureOffset{};
    int pictureSide = 0;
    GG_LEVEL_RESULTS result;
    FinishStarEffect stars;

private:
    void readSettings(pugi::xml_node settings);
    void setLabel(int id, const std::u16string& text) const;
    // The won level's picture and its title in the player's language.
    void showPicture(const PackProgress* progress, int position);
    void next();
    bool levelFormatTaken_ = false;
};

}  // namespace game
