// GG_HINT_BUTTON: the hint counter under the board. Its picture is a sheet of
// counts five to a row; it slides away and its glow fades when no hint is
// left, and a click spends a hint once the slide has ended.
#pragma once

#include <memory>

#include "engine/render/g_sprite.h"
#include "engine/runtime/tc_callback.h"
#include "game/puzzle/controls/gg_base_control.h"

namespace game {

inline constexpr const char* kHintButtonFile = "data/share/main/GameProcess hint_button.xml";
// Counts per row of the counter sheet.
inline constexpr int kHintSheetColumns = 5;

class GG_HINT_BUTTON : public GG_BASE_CONTROL {
public:
    GG_HINT_BUTTON();
    // False when the file is missing: the button then has no pictures.
    bool Load(const char* resourceName = kHintButtonFile);

    void SetCount(int count);
    int OnKeyDown(int key) override;
    // The button's action as a click does it, from the keyboard.
    int Use();
    void Draw() override;
    void LoadResources() override;
    void ReleaseResources() override;

    int count = 0;
    float speed = 1.0f;
    float delay = 2.0f;
    std::unique_ptr<TAV::G_SPRITE> glow;
    std::unique_ptr<TAV::G_SPRITE> counter;
    TAV::TS_VECTOR2 shownPosition;
    TAV::TS_VECTOR2 hiddenPosition;

private:
    void showCount();
    void show();
    void hide(const TAV::TC_CALLBACK* hidden);
    static int afterClickHide(void* button);

    TAV::TC_CALLBACK clickHidden_;
};

}  // namespace game
