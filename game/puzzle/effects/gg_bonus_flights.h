// GG_BONUS_FLIGHTS: the scene's running bonus flights and their three
// stages: the coin pops up on the cell, flies to the counter, and its text
// rises and fades. The counter grows when a coin arrives.
#pragma once

#include <memory>
#include <vector>

#include "engine/resources/localisation_table.h"
#include "engine/scene/g_effect_list.h"
#include "engine/scene/g_effect_t.h"
#include "game/puzzle/effects/gg_effect_bonus.h"

namespace game {

class GG_BONUS_FLIGHTS {
public:
    // `shownReward` grows by `bonus` as each coin arrives; `texts` (may be
    // null) localises the text key.
    void Start(TAV::TS_VECTOR2 cell, TAV::G_EFFECT_LIST& effects, int bonus, int& shownReward,
               const TAV::LocalisationTable* texts);
    void Update();
    void Draw();
    void Clear() { flights.clear(); }

    GG_BONUS_DESCRIPTION description;
    std::vector<std::unique_ptr<GG_EFFECT_BONUS>> flights;

private:
    using BonusEffect = TAV::G_EFFECT_T<GG_EFFECT_BONUS*>;
    static void popped(void* owner, GG_EFFECT_BONUS* flight);
    static void arrived(void* owner, GG_EFFECT_BONUS* flight);
    static void faded(void* owner, GG_EFFECT_BONUS* flight);
    void addFlyStage(BonusEffect& effect, GG_EFFECT_BONUS& flight);
    void addTextStage(BonusEffect& effect, GG_EFFECT_BONUS& flight);

    int bonus_ = 0;
    int* shownReward_ = nullptr;
    const TAV::LocalisationTable* texts_ = nullptr;
};

}  // namespace game
