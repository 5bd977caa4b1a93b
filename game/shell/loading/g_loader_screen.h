// G_LOADER_SCREEN: what shows while the loading worker builds the game's
// world: a background, a logo and a progress animation under splash
// pictures that fade one after another. Once the work is done and no splash
// is left it closes behind "Fade_Transition" and reports that it finished.
//
// The window manager belongs to the worker until the work function returns;
// only then does this screen update and draw windows or open the cover, so
// the two threads never touch the manager at the same time.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/g_animation.h"
#include "engine/render/g_sprite.h"
#include "engine/resources/tc_loader.h"
#include "game/shell/loading/loader_splashes.h"

namespace TAV {
class G_WINDOW_MANAGER;
}

namespace game {

inline constexpr const char* kLoadingScreenResource = "data/share/main/other screen_loading.xml";

class G_LOADER_SCREEN : public TAV::TC_LOADER {
public:
    // A missing description leaves the screen without pictures; it still
    // loads and finishes. `windows` may be null (no closing fade).
    G_LOADER_SCREEN(WorkFunction work, TAV::G_WINDOW_MANAGER* windows,
                    std::string_view resourceName = kLoadingScreenResource);
    ~G_LOADER_SCREEN() override;

    int start() override;
    void update() override;
    void draw() override;
    // Loads the pictures of background, logo and animation.
    void prepare();
    void releasePictures();
    // A key press: the current splash fades at once.
    void skip() { splashes.skipByKey(); }
    // Asked once a frame; opens the closing cover when its time has come.
    bool finished();
    // The cover's shown callback: the screen is covered; the cover goes.
    void markCovered();

    TAV::G_SPRITE background;
    TAV::G_SPRITE logo;
    TAV::G_ANIMATION animation;
    LoaderSplashes splashes;

private:
    bool windowsAreMine() const { return workFinished() && windows_ != nullptr; }
    void readDescription(std::string_view resourceName);

    TAV::G_WINDOW_MANAGER* windows_;
    bool coverOpened_ = false;
    bool finished_ = false;
};

}  // namespace game
