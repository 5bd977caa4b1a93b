// GG_HINT_FLIGHT: the hint's flight from the hint button to its cell along a
// cubic Bezier curve, trailed by particles and ending in a burst. One per
// scene, reused for every hint.
#pragma once

#include <pugixml.hpp>

#include "engine/render/g_animation.h"
#include "engine/scene/g_effect_list.h"
#include "engine/scene/g_effect_t.h"
#include "engine/scene/g_particles.h"

namespace game {

class GG_ELEMENT;

using GGCellEffect = TAV::G_EFFECT_T<GG_ELEMENT*>;

// Seconds the burst at the cell keeps emitting.
inline constexpr float kHintBurstSeconds = 0.5f;

class GG_HINT_FLIGHT {
public:
    GG_HINT_FLIGHT();
    // "hint_fly": "deflection1", "deflection2", "speed" and the children
    // "sprite_fly", "particles_finish", "particles_follow", each optional.
    void Load(pugi::xml_node element);
    // Sends the sprite to the cell; `arrived` runs with the cell at the end.
    void Start(GG_ELEMENT& cell, TAV::G_EFFECT_LIST& effects, GGCellEffect::StageCallback arrived);
    // The burst at the sprite, which turns invisible.
    void Arrive();
    void Update();
    void Draw();
    void LoadResources();
    void ReleaseResources();
    bool Flying() const { return sprite.playing() && sprite.color().a() > 0; }

    float deflection1 = 0.0f;
    float deflection2 = 0.0f;
    float speed = 0.0f;
    TAV::G_ANIMATION sprite;
    TAV::G_PARTICLES finishParticles;
    TAV::G_PARTICLES followParticles;
    TAV::TS_TRANSFORM finishAt;
    TAV::TS_TRANSFORM followAt;

private:
    bool startTaken_ = false;
    TAV::TS_VECTOR2 start_;
};

}  // namespace game
