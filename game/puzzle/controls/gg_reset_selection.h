// GG_RESET_SELECTION: the drop zone that cancels a drag. It rests in one
// colour, shows a second while a drag could be dropped on it and a third
// while the pointer is over it during a drag.
#pragma once

#include <memory>

#include "engine/render/g_animation.h"
#include "game/puzzle/controls/gg_base_control.h"

namespace game {

inline constexpr const char* kResetSelectionFile = "data/share/main/GameProcess reset_selection.xml";
inline constexpr const char* kResetExplanationWindow = "GP_FeedBack_Reset";

class GG_RESET_SELECTION : public GG_BASE_CONTROL {
public:
    bool Load(const char* resourceName = kResetSelectionFile);
    // A drag began on the board / ended or was dropped.
    void Arm();
    void Disarm();

    int OnMouseMove() override;
    int OnKeyUp(int key) override;
    int Update() override;
    void Draw() override;
    void LoadResources() override;
    void ReleaseResources() override;

    float time = 0.0f;
    TAV::TS_COLOR beginColor;
    TAV::TS_COLOR midColor;
    TAV::TS_COLOR endColor;
    std::unique_ptr<TAV::G_ANIMATION> sprite;
    bool armed = false;
    bool hot = false;

private:
    void fadeSprite(TAV::TS_COLOR goal);
};

}  // namespace game
