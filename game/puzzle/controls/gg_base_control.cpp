// The common part of the gameplay controls.
#include "game/puzzle/controls/gg_base_control.h"
#include "game/puzzle/effects/optional_picture.h"

#include "engine/resources/xml_values.h"
#include "engine/runtime/tc_game.h"
#include "engine/runtime/text_parse.h"
#include "engine/scene/tc_bot_color.h"
#include "engine/scene/tc_bot_move.h"

namespace game {

using namespace TAV;

// Holds the shared behaviour of the gameplay controls: an optional background parented to the
// control's transform, key handling that swallows input while disabled, and slides and fades
// queued as bots that Update advances each frame. ReadCommon reads the background and placement
// from a control's document element. Relayout positions the control as a fraction of the screen.
// LoadResources and ReleaseResources are guarded by resourcesLoaded, so repeated calls in either
// direction do nothing.
GG_BASE_CONTROL::~GG_BASE_CONTROL() = default;

void GG_BASE_CONTROL::Draw() {
    if (background) {
        background->draw();
    }
}

int GG_BASE_CONTROL::Update() {
    // Advances every slide and fade queued by slideTo and fadeTo.
    bots.update();
    return 0;
}

int GG_BASE_CONTROL::OnKeyUp(int) {
    return disabled != 0 ? kControlTaken : 0;
}

int GG_BASE_CONTROL::OnKeyDown(int) {
    return disabled != 0 ? kControlTaken : 0;
}

void GG_BASE_CONTROL::Relayout() {
    // screenPos is a fraction of the screen: (0.5, 0.25) at 1024x768 places the control at (512,
    // 192); that size is also the fallback when no game object exists.
    const TS_POINT screen = tcGAME != nullptr ? tcGAME->resolution : TS_POINT{1024, 768};
    transform.setPosition(screenPos.x * static_cast<float>(screen.x), screenPos.y * static_cast<float>(screen.y));
}

void GG_BASE_CONTROL::LoadResources() {
    if (resourcesLoaded) {
        return;
    }
    BindIfPresent(background.get());
    resourcesLoaded = true;
}

void GG_BASE_CONTROL::ReleaseResources() {
    if (!resourcesLoaded) {
        return;
    }
    if (background) {
        background->unbindTexture();
    }
    resourcesLoaded = false;
}

void GG_BASE_CONTROL::ReadCommon(pugi::xml_node element) {
    background.reset();
    if (const pugi::xml_node picture = childByName(element, "background")) {
        background = std::make_unique<G_SPRITE>(picture);
        // Parented so the background moves with the control.
        attachToControl(*background);
    }
    if (const pugi::xml_node placement = childByName(element, "TRANSFORM")) {
        parseTransform(elementText(placement), transform);
    }
}

void GG_BASE_CONTROL::attachToControl(G_SPRITE& picture) {
    picture.transform()->parent = &transform;
}

void GG_BASE_CONTROL::slideTo(TS_TRANSFORM& target, TS_VECTOR2 goal, float seconds, const TC_CALLBACK* arrived) {
    // The slide keeps the target's own z.
    auto* move = new TC_BOT_MOVE(seconds, 0.0f, &target, goal.x, goal.y, target.position.z, 0.0f);
    if (arrived != nullptr) {
        move->setFinishCallback(*arrived);
    }
    bots.push(move);
}

void GG_BASE_CONTROL::fadeTo(G_SPRITE& picture, TS_COLOR goal, float seconds) {
    bots.push(new TC_BOT_COLOR(seconds, &picture, goal, 0.0f));
}

}  // namespace game
