// GG_BASE_CONTROL: the common part of the scene's own controls around the
// board: a position, an optional background picture, a disabled flag and the
// bots that slide and fade its pictures.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "engine/render/g_sprite.h"
#include "engine/runtime/tc_callback.h"
#include "engine/runtime/ts_transform.h"
#include "engine/runtime/ts_vector.h"
#include "engine/scene/tc_bot_list.h"
#include "game/puzzle/controls/gg_control_host.h"

namespace game {

// The result of an input operation that took the event.
inline constexpr int kControlTaken = -109;

class GG_BASE_CONTROL {
public:
    GG_BASE_CONTROL() = default;
    GG_BASE_CONTROL(const GG_BASE_CONTROL&) = delete;
    GG_BASE_CONTROL& operator=(const GG_BASE_CONTROL&) = delete;

    virtual ~GG_BASE_CONTROL();
    virtual void SetDisabled(int flag) { disabled = flag; }
    virtual void Draw();
    // Advances the control's slides and fades.
    virtual int Update();
    virtual int OnMouseMove() { return 0; }
    // A disabled control swallows the key so nothing under it reacts.
    virtual int OnKeyUp(int key);
    virtual int OnKeyDown(int key);
    virtual void Relayout();
    virtual void LoadResources();
    virtual void ReleaseResources();

    // "background" replaces (or, when absent, removes) the background;
    // "TRANSFORM" places the control.
    void ReadCommon(pugi::xml_node element);

    int disabled = 0;
    TAV::TS_TRANSFORM transform;
    TAV::TS_VECTOR2 screenPos;
    std::unique_ptr<TAV::G_SPRITE> background;
    bool resourcesLoaded = false;
    GG_CONTROL_HOST* host = nullptr;

protected:
    // Gives the picture the control's transform as its parent.
    void attachToControl(TAV::G_SPRITE& picture);
    // Slides a transform to a point over `seconds`; an optional callback
    // runs when it arrives.
    void slideTo(TAV::TS_TRANSFORM& target, TAV::TS_VECTOR2 goal, float seconds,
                 const TAV::TC_CALLBACK* arrived = nullptr);
    void fadeTo(TAV::G_SPRITE& picture, TAV::TS_COLOR goal, float seconds);

    TAV::TC_BOT_LIST bots;
};

}  // namespace game
