// The bonus flights' stages.
#include "game/puzzle/effects/gg_bonus_flights.h"

#include <algorithm>

#include "engine/runtime/utf.h"
#include "engine/scene/tc_bot_color.h"
#include "engine/scene/tc_bot_move_on.h"
#include "engine/scene/tc_bot_move_quadbezier.h"
#include "engine/scene/tc_bot_sleep.h"

namespace game {

using namespace TAV;

namespace {

constexpr TS_COLOR kFadedWhite{0x00FFFFFFu};

// The length is frames divided by frames per second: 24 frames at 12 fps give 2. A rate of zero or
// less gives 0, so the pop stage's sleep ends at once.
float animationLength(const G_ANIMATION& animation) {
    const float fps = animation.framesPerSecond();
    return fps > 0.0f ? static_cast<float>(animation.frameCount()) / fps : 0.0f;
}

}  // namespace

void GG_BONUS_FLIGHTS::Start(TS_VECTOR2 cell, G_EFFECT_LIST& effects, int bonus, int& shownReward,
                             const LocalisationTable* texts) {
    // These are single members that arrived reads for whichever flight lands, so they hold the
    // values of the latest Start.
    bonus_ = bonus;
    shownReward_ = &shownReward;
    texts_ = texts;
    // The flight is owned by the flights vector. The effect holds only a raw pointer to it and is
    // handed to the effect list. Its stages are registered in order: popped with a sleep as long
    // as the pop animation, then the flight, then the text.
    flights.push_back(std::make_unique<GG_EFFECT_BONUS>(description, cell));
    GG_EFFECT_BONUS& flight = *flights.back();
    auto* effect = new BonusEffect();
    effect->addStage({this, &GG_BONUS_FLIGHTS::popped}, &flight);
    effect->pushBot(new TC_BOT_SLEEP(animationLength(flight.sprite), nullptr, 0));
    addFlyStage(*effect, flight);
    addTextStage(*effect, flight);
    effects.add(effect);
}

void GG_BONUS_FLIGHTS::addFlyStage(BonusEffect& effect, GG_EFFECT_BONUS& flight) {
    const TS_VECTOR2 from = flight.transform.getPosition();
    const TS_VECTOR2 to = description.endPosition;
    // The curve's control point is the midpoint raised by the deflection on y. From (0, 0) to
    // (100, 200) with a deflection of -50, it is (50, 50).
    const TS_VECTOR3 control{(from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f + description.deflection, 0.0f};
    effect.addStage({this, &GG_BONUS_FLIGHTS::arrived}, &flight);
    effect.pushBot(
        new TC_BOT_MOVE_QUADBEZIER(&flight.transform, control, {to.x, to.y, 0.0f}, 0.0f, description.speed, 0.0f));
}

void GG_BONUS_FLIGHTS::addTextStage(BonusEffect& effect, GG_EFFECT_BONUS& flight) {
    // Both bots belong to the faded stage: the text moves by textEndOffset and its colour tweens
    // to kFadedWhite, each over textTime.
    effect.addStage({this, &GG_BONUS_FLIGHTS::faded}, &flight);
    effect.pushBot(new TC_BOT_MOVE_ON(description.textTime, 0.0f, &flight.textTransform, description.textEndOffset.x,
                                      description.textEndOffset.y));
    effect.pushBot(new TC_BOT_COLOR_TS(description.textTime, &flight.textColor, kFadedWhite, 0.0f));
}

void GG_BONUS_FLIGHTS::popped(void*, GG_EFFECT_BONUS* flight) {
    flight->StartFollowing();
}

void GG_BONUS_FLIGHTS::arrived(void* owner, GG_EFFECT_BONUS* flight) {
    auto& self = *static_cast<GG_BONUS_FLIGHTS*>(owner);
    // With no table the format "+%i" is used. The bonus fills the format, and the shared reward
    // counter grows by the same bonus.
    const std::u16string format = self.texts_ != nullptr ? self.texts_->wideText(self.description.textKey) : u"+%i";
    flight->ShowText(format, self.bonus_);
    if (self.shownReward_ != nullptr) {
        *self.shownReward_ += self.bonus_;
    }
}

void GG_BONUS_FLIGHTS::faded(void* owner, GG_EFFECT_BONUS* flight) {
    auto& self = *static_cast<GG_BONUS_FLIGHTS*>(owner);
    // Erasing the owning unique_ptr destroys the flight, so Update and Draw no longer reach it.
    std::erase_if(self.flights, [flight](const auto& held) { return held.get() == flight; });
}

void GG_BONUS_FLIGHTS::Update() {
    for (auto& flight : flights) {
        flight->Update();
    }
}

void GG_BONUS_FLIGHTS::Draw() {
    for (auto& flight : flights) {
        flight->Draw();
    }
}

}  // namespace game
