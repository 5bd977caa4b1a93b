// GG_EFFECT_BONUS: one running bonus flight: a coin picture that pops up on
// a bonus cell, flies to the reward counter trailed by particles, and turns
// into a rising, fading "+N" text. GG_BONUS_DESCRIPTION is the look every
// flight copies.
#pragma once

#include <memory>
#include <string>
#include <pugixml.hpp>

#include "engine/render/font_catalogue.h"
#include "engine/render/g_animation.h"
#include "engine/scene/g_particles.h"

namespace game {

struct GG_BONUS_DESCRIPTION {
    // "bonus_effect"; every part optional.
    void Load(pugi::xml_node element);
    void LoadResources();
    void ReleaseResources();

    float speed = 0.0f;
    float deflection = 0.0f;
    TAV::TS_VECTOR2 endPosition;
    TAV::G_ANIMATION sprite;
    TAV::FontReference font;
    float textTime = 0.0f;
    TAV::TS_VECTOR2 textStart;
    TAV::TS_VECTOR2 textEndOffset;
    std::string textKey;
    TAV::G_PARTICLES followParticles;
};

class GG_EFFECT_BONUS {
public:
    GG_EFFECT_BONUS(const GG_BONUS_DESCRIPTION& description, TAV::TS_VECTOR2 cell);
    GG_EFFECT_BONUS(const GG_EFFECT_BONUS&) = delete;
    GG_EFFECT_BONUS& operator=(const GG_EFFECT_BONUS&) = delete;

    void StartFollowing();
    // The localised format with one integer, filled with the bonus.
    void ShowText(std::u16string format, int value);
    void Update();
    void Draw();

    const GG_BONUS_DESCRIPTION& description;
    TAV::G_ANIMATION sprite;
    TAV::G_PARTICLES followParticles;
    TAV::TS_TRANSFORM transform;
    TAV::TS_TRANSFORM textTransform;
    TAV::TS_COLOR textColor;
    std::u16string textFormat;
    int textValue = 0;
    bool textShown = false;
};

}  // namespace game
