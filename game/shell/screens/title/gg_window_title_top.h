// GG_WINDOW_TITLE_TOP: the title's greeting bar. It greets the current
// profile by name in the big font and, one line below, offers to change the
// profile with a text that lights up under the pointer and answers a click.
#pragma once

#include <string>

#include "engine/gui/windows/g_window.h"
#include "engine/render/font_catalogue.h"
#include "engine/runtime/ts_vector.h"

namespace game {

inline constexpr int kTitleTopAnchorId = 1;
inline constexpr int kTitleTopChangePlayerEvent = 2;

class GG_WINDOW_TITLE_TOP : public TAV::G_WINDOW {
public:
    explicit GG_WINDOW_TITLE_TOP(pugi::xml_node description);

    void draw() override;
    int onRelease(int key) override;
    int onPointerMove() override;
    void onDeactivated() override;
    void onRefresh() override;
    void onResourcesLoaded() override;
    int onControlEvent(int id) override;

    bool highlighted() const { return changeColor == highlightColor; }

    TAV::FontReference fontMedium;
    TAV::FontReference fontBig;
    TAV::TS_COLOR highlightColor{0xFFFFFFFFu};
    TAV::TS_COLOR normalColor{0xFFFFFFFFu};
    TAV::TC_GUI_OBJECT* anchor = nullptr;
    TAV::TS_VECTOR2 shift;
    std::u16string greetingFormat;
    std::u16string playerName;
    std::u16string changeText;
    TAV::TS_COLOR changeColor{0xFFFFFFFFu};
    int changeHalfWidth = 0;
    int changeHalfHeight = 0;

private:
    void readSettings(pugi::xml_node settings);
    TAV::TS_VECTOR2 textOrigin() const;
    bool pointerOverChangeText() const;
};

}  // namespace game
