// The hint flight: its curve, particles and arrival.
#include "game/puzzle/effects/gg_hint_flight.h"

#include "engine/resources/xml_values.h"
#include "engine/scene/tc_bot_move_cubebezier.h"
#include "game/puzzle/board/gg_element.h"

namespace game {

using namespace TAV;

namespace {

constexpr TS_COLOR kVisible{0xFFFFFFFFu};
constexpr TS_COLOR kInvisible{0x00FFFFFFu};
// Where along the straight way the two control points sit.
constexpr float kFirstControlShare = 0.33f;
// The control points sit about one third and two thirds of the way along the straight line, so the
// curve bends only by the deflections.
constexpr float kSecondControlShare = 0.66f;

// The particles load only when the child exists. Either way, the emitter is tied to `at`, so
// moving `at` moves the emission point.
void loadParticles(pugi::xml_node element, const char* name, G_PARTICLES& particles, TS_TRANSFORM& at) {
    if (const pugi::xml_node node = childByName(element, name)) {
        particles.load(node);
    }
    particles.system().transform = &at;
}

}  // namespace

// The sprite starts hidden, and each particle system follows its own transform, which Update and
// Arrive move.
GG_HINT_FLIGHT::GG_HINT_FLIGHT() {
    sprite.setColor(kInvisible);
    finishParticles.system().transform = &finishAt;
    followParticles.system().transform = &followAt;
}

void GG_HINT_FLIGHT::Load(pugi::xml_node element) {
    // Both deflections are read as integers and used as vertical pixel offsets for the control
    // points.
    deflection1 = static_cast<float>(readInt(element.attribute("deflection1"), 0));
    deflection2 = static_cast<float>(readInt(element.attribute("deflection2"), 0));
    speed = readFloat(element.attribute("speed"), 0.0f);
    if (const pugi::xml_node node = childByName(element, "sprite_fly")) {
        sprite.loadFromXml(node);
    }
    // The sprite is hidden again after loading its description, so nothing shows before Start.
    sprite.setColor(kInvisible);
    loadParticles(element, "particles_finish", finishParticles, finishAt);
    loadParticles(element, "particles_follow", followParticles, followAt);
}

void GG_HINT_FLIGHT::Start(GG_ELEMENT& cell, G_EFFECT_LIST& effects, GGCellEffect::StageCallback arrived) {
    // The start point is taken once, from where the sprite sits before the first hint. Later hints
    // start from that same point, not from the cell where the last flight ended.
    if (!startTaken_) {
        start_ = sprite.transform()->getPosition();
        startTaken_ = true;
    }
    sprite.setColor(kVisible);
    sprite.transform()->setPosition(start_.x, start_.y);
    const TS_VECTOR2 target = cell.Centre();
    const TS_VECTOR2 way{target.x - start_.x, target.y - start_.y};
    // For example, with start (100, 500), target (300, 200) and deflection1 -50, the way is (200,
    // -300) and control1 is (166, 351).
    const TS_VECTOR3 control1{start_.x + way.x * kFirstControlShare,
                              start_.y + way.y * kFirstControlShare + deflection1, 0.0f};
    const TS_VECTOR3 control2{start_.x + way.x * kSecondControlShare,
                              start_.y + way.y * kSecondControlShare + deflection2, 0.0f};
    // The effect moves the sprite's own transform along the curve at `speed`. When it ends, its
    // stage calls `arrived` with this cell. Start keeps no handle to it; it is handed to
    // `effects`.
    auto* effect = new GGCellEffect();
    effect->addStage(arrived, &cell);
    effect->pushBot(new TC_BOT_MOVE_CUBEBEZIER(sprite.transform(), control1, control2, {target.x, target.y, 0.0f}, 0.0f,
                                               speed, 0.0f));
    // The trail starts at the start point; Update then keeps it on the sprite.
    followAt.setPosition(start_.x, start_.y);
    followParticles.system().emitting = true;
    sprite.play();
    effects.add(effect);
}

void GG_HINT_FLIGHT::Arrive() {
    // The burst emits for kHintBurstSeconds at the arrival point, and the trail stops. The sprite
    // is hidden by colour, not stopped, so Flying turns false while Draw still draws the fading
    // particles.
    const TS_VECTOR2 at = sprite.transform()->getPosition();
    finishAt.setPosition(at.x, at.y);
    finishParticles.system().emitDuration = kHintBurstSeconds;
    finishParticles.system().emitting = true;
    followParticles.system().emitting = false;
    sprite.setColor(kInvisible);
}

void GG_HINT_FLIGHT::Update() {
    const TS_VECTOR2 at = sprite.transform()->getPosition();
    followAt.setPosition(at.x, at.y);
    finishParticles.system().update();
    followParticles.system().update();
    sprite.update();
}

void GG_HINT_FLIGHT::Draw() {
    // While the sprite is not playing, the particles are not drawn either.
    if (!sprite.playing()) {
        return;
    }
    sprite.draw();
    finishParticles.system().draw();
    followParticles.system().draw();
}

void GG_HINT_FLIGHT::LoadResources() {
    sprite.bindTexture();
    finishParticles.acquireTexture();
    followParticles.acquireTexture();
}

void GG_HINT_FLIGHT::ReleaseResources() {
    followParticles.releaseTexture();
    finishParticles.releaseTexture();
    sprite.unbindTexture();
}

}  // namespace game
