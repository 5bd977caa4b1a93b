// Effects: the frame in which each stage's callback runs and the next stage
// starts, stages without bots or callbacks, effects ending together in the
// effect list, and destroying a list whose effects still run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/g_effect_list.h"
#include "engine/scene/g_effect_t.h"
#include "engine/scene/tc_bot_sleep.h"
#include "tests/engine/scene/scene_test_support.h"

namespace TAV::testing {
namespace {

using Journal = std::vector<std::string>;
using Effect = G_EFFECT_T<std::string*>;

// Stage callbacks write "<item> at <frame>" into the journal.
struct Recorder {
    Journal journal;
    int frame = 0;
};

// Matches the stage callback shape: the owner pointer is cast back to the Recorder that
// recording() binds, and the frame stamp is whatever run() or the test last set, so each journal
// entry shows the update in which a stage ended.
void recordStage(void* owner, std::string* item) {
    auto* recorder = static_cast<Recorder*>(owner);
    recorder->journal.push_back(*item + " at " + std::to_string(recorder->frame));
}

class EffectTest : public FixedFrameTest {
protected:
    // Binds the fixture's own recorder as owner, so every stage built with it writes into the same
    // journal.
    Effect::StageCallback recording() { return {&recorder, &recordStage}; }

    // Runs the list for `frames` frames, counting them in the recorder.
    void run(G_EFFECT_LIST& list, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The frame is counted before the update, so the first update is stamped frame 1,
            // which is what the "at 1" entries expect.
            ++recorder.frame;
            list.update();
        }
    }

    Recorder recorder;
    std::string first = "first";
    std::string second = "second";
};

TEST_F(EffectTest, TwoStagesOfInstantSleepsEndInTheSecondUpdate) {
    // Made with new and handed to the list, which the last test shows deleting the effects it
    // holds.
    auto* effect = new Effect;
    effect->addStage(recording(), &first);
    effect->pushBot(new TC_BOT_SLEEP(0.0f, nullptr, 0));
    effect->addStage(recording(), &second);
    effect->pushBot(new TC_BOT_SLEEP(0.0f, nullptr, 0));
    G_EFFECT_LIST list;
    list.add(effect);
    // Each zero sleep ends its stage in the update that runs it, but the second stage only starts
    // in the following update, so the effect is still listed after update 1 and gone after update
    // 2.
    run(list, 1);
    EXPECT_EQ(recorder.journal, (Journal{"first at 1"}));
    EXPECT_EQ(list.size(), 1u);
    run(list, 1);
    EXPECT_EQ(recorder.journal, (Journal{"first at 1", "second at 2"}));
    EXPECT_EQ(list.size(), 0u);
}

TEST_F(EffectTest, LaterStagesWaitUntouchedAndStartTheFrameAfter) {
    int receiver = 0;
    // Kept on the stack and updated without a list, so the loop reads update()'s return value
    // directly.
    Effect effect;
    effect.addStage(recording(), &first);
    effect.pushBot(new TC_BOT_SLEEP(0.05f, nullptr, 0));  // three frames at 60 per second
    effect.addStage(recording(), &second);
    effect.pushBot(new TC_BOT_SLEEP(0.0f, nullptr, 7, &receiver));
    bool ended = false;
    int frame = 0;
    // The 100-frame cap ends the loop even if update() never reports the end.
    while (!ended && frame < 100) {
        recorder.frame = ++frame;
        ended = effect.update();
        // While the journal is empty the first stage has not ended, so the second stage's sleep
        // must not yet have written 7 into receiver.
        if (recorder.journal.empty()) {
            EXPECT_EQ(receiver, 0) << "the second stage's bot ran early, frame " << frame;
        }
    }
    ASSERT_EQ(recorder.journal.size(), 2u);
    // substr(9) skips the nine characters of "first at ", leaving the frame number.
    const int firstEnd = std::stoi(recorder.journal[0].substr(9));
    // Either frame 3 or 4 is accepted as the end of the 0.05 s sleep; the second stage must then
    // end exactly one frame later.
    EXPECT_TRUE(firstEnd == 3 || firstEnd == 4) << recorder.journal[0];
    EXPECT_EQ(recorder.journal[1], "second at " + std::to_string(firstEnd + 1));
    EXPECT_EQ(receiver, 7);
}

TEST_F(EffectTest, StagesWithoutBotsOrCallbacks) {
    int receiver = 0;
    auto* effect = new Effect;
    // With no arguments the stage has no callback; its bot still runs in the first update and sets
    // receiver to 1.
    effect->addStage();
    effect->pushBot(new TC_BOT_SLEEP(0.0f, nullptr, 1, &receiver));
    effect->addStage(recording(), &second);  // no bots: lasts one frame
    G_EFFECT_LIST list;
    list.add(effect);
    run(list, 1);
    EXPECT_EQ(receiver, 1);
    EXPECT_TRUE(recorder.journal.empty()) << "a stage without a callback ends silently";
    run(list, 1);
    EXPECT_EQ(recorder.journal, (Journal{"second at 2"}));
    EXPECT_EQ(list.size(), 0u);
}

// With no stages, update() keeps returning false, and pushBot returns -1 because there is no
// current stage to add the bot to.
TEST_F(EffectTest, EffectWithoutStagesNeverEnds) {
    Effect effect;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(effect.update());
    }
    EXPECT_EQ(effect.pushBot(new TC_BOT_SLEEP(0.0f, nullptr, 0)), -1) << "no stage to take it";
}

TEST_F(EffectTest, EffectsEndingTogetherAreRemovedAndTheOneBehindStillUpdated) {
    std::string third = "third";
    G_EFFECT_LIST list;
    for (std::string* item : {&first, &second, &third}) {
        auto* effect = new Effect;
        effect->addStage(recording(), item);
        // Only the third effect sleeps for a second, so the first two end together in update 1 and
        // the list must drop two adjacent entries while still updating the third behind them.
        effect->pushBot(new TC_BOT_SLEEP(item == &third ? 1.0f : 0.0f, nullptr, 0));
        list.add(effect);
    }
    run(list, 1);
    EXPECT_EQ(recorder.journal, (Journal{"first at 1", "second at 1"}));
    EXPECT_EQ(list.size(), 1u);
}

// A bot that counts its own destruction.
class CountedBot : public TC_BASE {
public:
    explicit CountedBot(int& destroyed) : destroyed_(destroyed) {}
    ~CountedBot() override { ++destroyed_; }
    // Always keeps the bot, so it never ends by itself and is destroyed only with its effect.
    int message(int, int, int, int, void*) override { return kBotKeep; }

private:
    int& destroyed_;
};

// An effect that counts its own destruction.
class CountedEffect : public Effect {
public:
    explicit CountedEffect(int& destroyed) : destroyed_(destroyed) {}
    ~CountedEffect() override { ++destroyed_; }

private:
    int& destroyed_;
};

TEST_F(EffectTest, DestroyingTheListDeletesRunningEffectsAndAllTheirBots) {
    int botsDestroyed = 0;
    int effectsDestroyed = 0;
    {
        G_EFFECT_LIST list;
        // Two effects of three stages with two bots each give 12 bots; after two frames none has
        // been destroyed, since every bot keeps itself.
        for (int e = 0; e < 2; ++e) {
            auto* effect = new CountedEffect(effectsDestroyed);
            for (int stage = 0; stage < 3; ++stage) {
                effect->addStage(recording(), &first);
                effect->pushBot(new CountedBot(botsDestroyed));
                effect->pushBot(new CountedBot(botsDestroyed));
            }
            list.add(effect);
        }
        run(list, 2);
        EXPECT_EQ(botsDestroyed, 0);
    }
    // Leaving the scope destroys the list, which deletes both effects and through them all 12
    // bots, including those of stages that never started.
    EXPECT_EQ(effectsDestroyed, 2);
    EXPECT_EQ(botsDestroyed, 12);
    // Items are only passed to the callbacks, so the string is still intact after the effects are
    // destroyed.
    EXPECT_EQ(first, "first") << "items are not the effect's to delete";
}

}  // namespace
}  // namespace TAV::testing
