// GG_STORE_BUTTON: the call to the shop that slides up beside the hint
// button once no hint is left, and hides (drawing nothing, taking no input)
// while hints remain.
#pragma once

#include "game/puzzle/controls/gg_button_control.h"

namespace game {

inline constexpr const char* kStoreButtonFile = "data/share/main/GameProcess store_button.xml";
inline constexpr const char* kStoreButtonEmptyFile = "data/share/main/GameProcess store_button_empty.xml";
inline constexpr const char* kShopWindow = "Shop";

class GG_STORE_BUTTON : public GGButtonControl {
public:
    bool Load(const char* resourceName);
    void SetHintCount(int hints);
    int OnKeyDown(int key) override;
    int OnKeyUp(int key) override;
    // Opens the shop as a click does, only while the button is offered.
    int Use();
    int OnMouseMove() override;
    void Draw() override;
    void LoadResources() override;

    float speed = 1.0f;
    float delay = 2.0f;
    int hintCount = 0;
    TAV::TS_VECTOR2 shownPosition;
    TAV::TS_VECTOR2 hiddenPosition;

private:
    bool callingToAction() const { return button != nullptr && hintCount <= 0; }
    void slideToPlace();
};

}  // namespace game
