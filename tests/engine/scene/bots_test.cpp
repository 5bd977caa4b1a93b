// The engine bots: delays, durations, where each one ends (snapping or
// not), the colour fade's truncation, and the finish callback fired once.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/tc_mesh.h"
#include "engine/runtime/ts_transform.h"
#include "engine/scene/tc_bot_blob.h"
#include "engine/scene/tc_bot_color.h"
#include "engine/scene/tc_bot_move.h"
#include "engine/scene/tc_bot_move_cubebezier.h"
#include "engine/scene/tc_bot_move_on.h"
#include "engine/scene/tc_bot_move_quadbezier.h"
#include "engine/scene/tc_bot_sleep.h"
#include "engine/scene/tc_bot_transform.h"
#include "engine/scene/ts_transform3_auto.h"
#include "engine/scene/tt_bot_sleep.h"
#include "tests/engine/scene/scene_test_support.h"

namespace TAV::testing {
namespace {

constexpr int kManyUpdates = 1000;

int update(TC_BASE& bot) {
    return bot.message(kMessageUpdate, 0, 0, 0, nullptr);
}

using BotTest = FixedFrameTest;

TEST_F(BotTest, MoveWaitsForItsDelayThenMovesLinearlyAndLandsOnTheEnd) {
    TS_TRANSFORM target;
    target.setPosition(100.0f, 50.0f);
    TC_BOT_MOVE bot(0.5f, 0.0f, &target, 400.0f, 50.0f, 0.0f, 0.2f);
    int calls = 0;
    bot.setFinishCallback(countingCallback(calls));

    int updates = 0;
    while (updates * kSixtiethSecond < 0.2f) {
        ASSERT_EQ(update(bot), kBotKeep);
        ++updates;
        ASSERT_EQ(target.position.x, 100.0f) << "moved during the delay, update " << updates;
    }
    float previousX = target.position.x;
    int result = kBotKeep;
    while (result == kBotKeep && updates < kManyUpdates) {
        result = update(bot);
        ++updates;
        if (result == kBotKeep) {
            const float step = target.position.x - previousX;
            EXPECT_LE(step, 300.0f * kSixtiethSecond / 0.5f + 0.01f) << "update " << updates;
            previousX = target.position.x;
        }
    }
    EXPECT_EQ(result, kBotFinished);
    EXPECT_EQ(target.position.x, 400.0f);
    EXPECT_EQ(target.position.y, 50.0f);
    EXPECT_NEAR(updates * kSixtiethSecond, 0.7f, 4.0f * kSixtiethSecond);
    EXPECT_EQ(calls, 1);
}

TEST_F(BotTest, MoveHalfWayThroughItsTimeIsHalfWayThere) {
    TS_TRANSFORM target;
    TC_BOT_MOVE bot(1.0f, 0.0f, &target, 120.0f, -60.0f, 0.0f, 0.0f);
    for (int i = 0; i < 31; ++i) {
        update(bot);
    }
    EXPECT_NEAR(target.position.x, 60.0f, 0.01f);
    EXPECT_NEAR(target.position.y, -30.0f, 0.01f);
}

TEST_F(BotTest, MovingBotsTakeTheirTimeFromTheDurationRule) {
    struct Case {
        const char* name;
        float time;
        float speed;
        float expectedSeconds;
    };
    // The distance is 300 pixels.
    const Case cases[] = {
        {"time given", 0.5f, 9999.0f, 0.5f},
        {"speed only", 0.0f, 600.0f, 0.5f},
        {"neither", 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        TS_TRANSFORM target;
        TC_BOT_MOVE move(c.time, c.speed, &target, 300.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_NEAR(updatesUntilFinished(move, kManyUpdates) * kSixtiethSecond, c.expectedSeconds,
                    3.0f * kSixtiethSecond)
            << "move, " << c.name;

        TS_TRANSFORM onTarget;
        TC_BOT_MOVE_ON moveOn(c.time, c.speed, &onTarget, 300.0f, 0.0f);
        EXPECT_NEAR(updatesUntilFinished(moveOn, kManyUpdates) * kSixtiethSecond, c.expectedSeconds,
                    3.0f * kSixtiethSecond)
            << "move on, " << c.name;
        EXPECT_NEAR(onTarget.position.x, 300.0f, 300.0f * kSixtiethSecond / c.expectedSeconds + 0.01f);
    }
}

TEST_F(BotTest, MoveAtASpeedToWhereItAlreadyIsFinishesWithoutNaN) {
    TS_TRANSFORM target;
    target.setPosition(10.0f, 20.0f);
    TC_BOT_MOVE bot(0.0f, 500.0f, &target, 10.0f, 20.0f, 0.0f, 0.0f);
    EXPECT_GT(updatesUntilFinished(bot, kManyUpdates), 0);
    EXPECT_EQ(target.position.x, 10.0f);
    EXPECT_EQ(target.position.y, 20.0f);
}

TEST_F(BotTest, MoveOnAddsToOtherMotionsOfTheTarget) {
    TS_TRANSFORM target;
    TC_BOT_MOVE_ON right(1.0f, 0.0f, &target, 60.0f, 0.0f);
    TC_BOT_MOVE_ON down(1.0f, 0.0f, &target, 0.0f, 60.0f);
    for (int i = 0; i < 30; ++i) {
        update(right);
        update(down);
    }
    EXPECT_NEAR(target.position.x, 30.0f, 0.01f);
    EXPECT_NEAR(target.position.y, 30.0f, 0.01f);
    EXPECT_EQ(right.name, "nonamed");
    EXPECT_EQ(right.depth, 0.0f);
    EXPECT_EQ(right.drawGroup, 1);
}

// Both moves share one landing rule: a last frame that would overshoot the
// curve's end leaves the target exactly on the end point, not past it.
TEST_F(BotTest, BothBezierMovesLandExactlyOnTheirEnd) {
    frameDelta = 0.3f;  // steps that overshoot the curve's end
    const TS_VECTOR3 end{100.0f, 0.0f, 0.0f};

    TS_TRANSFORM quadTarget;
    TC_BOT_MOVE_QUADBEZIER quad(&quadTarget, {50.0f, 80.0f, 0.0f}, end, 1.0f, 0.0f, 0.0f);
    ASSERT_GT(updatesUntilFinished(quad, kManyUpdates), 0);
    EXPECT_EQ(quadTarget.position, end);

    TS_TRANSFORM cubeTarget;
    TC_BOT_MOVE_CUBEBEZIER cube(&cubeTarget, {30.0f, 80.0f, 0.0f}, {70.0f, 80.0f, 0.0f}, end, 1.0f, 0.0f, 0.0f);
    ASSERT_GT(updatesUntilFinished(cube, kManyUpdates), 0);
    EXPECT_EQ(cubeTarget.position, end);
}

TEST_F(BotTest, BezierBotsFollowTheCurveAndAddToTheTarget) {
    frameDelta = 0.25f;
    TS_TRANSFORM target;
    TC_BOT_MOVE_QUADBEZIER quad(&target, {0.0f, 100.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, 1.0f, 0.0f, 0.0f);
    update(quad);
    update(quad);  // t = 0.5
    EXPECT_NEAR(target.position.x, 25.0f, 0.001f);
    EXPECT_NEAR(target.position.y, 50.0f, 0.001f);
    target.position.y += 1000.0f;  // another motion of the same target
    update(quad);
    EXPECT_NEAR(target.position.y, 1000.0f + 37.5f, 0.001f) << "the curve's y at t = 0.75 is 37.5";
}

TEST_F(BotTest, BezierWithADelayStartsWhereTheTargetIsWhenTheDelayEnds) {
    frameDelta = 0.25f;
    TS_TRANSFORM target;
    TC_BOT_MOVE_CUBEBEZIER cube(&target, {0.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, 1.0f, 0.0f,
                                0.5f);
    update(cube);
    target.setPosition(100.0f, 0.0f);
    update(cube);  // the delay runs out here: the start is sampled now
    EXPECT_EQ(target.position.x, 100.0f);
    for (int i = 0; i < 4; ++i) {
        update(cube);
    }
    EXPECT_NEAR(target.position.x, 100.0f, 0.001f) << "start and end coincide";
}

TEST_F(BotTest, TransformBotReachesTheGoalsWorldTransform) {
    frameDelta = 0.25f;
    TS_TRANSFORM parent;
    parent.setPosition(100.0f, 0.0f);
    TS_TRANSFORM goal;
    goal.parent = &parent;
    goal.setPosition(20.0f, 40.0f);
    goal.scale = {2.0f, 2.0f, 1.0f};
    goal.rotation.z = 1.0f;
    TS_TRANSFORM target;
    target.pivot = {5.0f, 5.0f, 0.0f};
    TC_BOT_TRANSFORM bot(1.0f, &target, goal, 0.0f);
    update(bot);
    update(bot);
    EXPECT_NEAR(target.position.x, 60.0f, 0.001f);
    EXPECT_NEAR(target.scale.x, 1.5f, 0.001f);
    EXPECT_NEAR(target.rotation.z, 0.5f, 0.001f);
    EXPECT_EQ(updatesUntilFinished(bot, kManyUpdates), 3);
    EXPECT_EQ(target.position.x, 120.0f);
    EXPECT_EQ(target.position.y, 40.0f);
    EXPECT_EQ(target.scale.x, 2.0f);
    EXPECT_EQ(target.rotation.z, 1.0f);
    EXPECT_EQ(target.pivot.x, 5.0f) << "the pivot is left alone";
}

TEST_F(BotTest, TransformBotWithNoTimeArrivesOnItsFirstUpdate) {
    TS_TRANSFORM goal;
    goal.setPosition(7.0f, 8.0f);
    TS_TRANSFORM target;
    TC_BOT_TRANSFORM bot(0.0f, &target, goal, 0.0f);
    EXPECT_EQ(update(bot), kBotFinished);
    EXPECT_EQ(target.position.x, 7.0f);
}

TEST_F(BotTest, BlobGrowsWobblesAndSettlesOnItsEndScale) {
    frameDelta = 0.05f;
    TS_TRANSFORM target;
    TC_BOT_BLOB blob(1.0f, 0.3f, &target, 4.0f, 1.0f, 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(target.scale.x, 0.0f) << "the start scale is set at construction";
    float largest = 0.0f;
    int result = kBotKeep;
    for (int i = 0; i < kManyUpdates && result == kBotKeep; ++i) {
        result = update(blob);
        largest = std::max(largest, target.scale.x);
        EXPECT_EQ(target.scale.x, target.scale.y);
        EXPECT_EQ(target.scale.z, 0.0f);
    }
    EXPECT_EQ(result, kBotFinished);
    EXPECT_GT(largest, 1.0f) << "it overshoots while wobbling";
    EXPECT_EQ(target.scale.x, 1.0f);
}

TEST_F(BotTest, ColorFadeIsTruncatedHalfWayAndExactAtTheEnd) {
    frameDelta = 0.25f;
    TS_COLOR color{0xFF000000u};
    TC_BOT_COLOR_TS bot(1.0f, &color, TS_COLOR{0xFFFFFFFFu}, 0.0f);
    update(bot);
    update(bot);
    update(bot);  // written with elapsed 0.5
    EXPECT_EQ(color.argb, 0xFF7F7F7Fu);
    EXPECT_EQ(updatesUntilFinished(bot, kManyUpdates), 2);
    EXPECT_EQ(color.argb, 0xFFFFFFFFu);
}

TEST_F(BotTest, ColorFadeDownwardsAndOnAMeshWithADelay) {
    frameDelta = 0.25f;
    TC_MESH mesh;
    mesh.makeQuad();
    mesh.setColor(TS_COLOR{0x80FFFFFFu});
    TC_BOT_COLOR bot(1.0f, &mesh, TS_COLOR{0x00FFFFFFu}, 0.5f);
    mesh.setColor(TS_COLOR{0xFFFFFFFFu});  // the start is sampled when the delay ends
    update(bot);
    update(bot);
    update(bot);
    update(bot);  // elapsed 0.25
    EXPECT_EQ(mesh.color().argb, 0xBFFFFFFFu);
    update(bot);
    update(bot);  // elapsed 0.75
    EXPECT_EQ(mesh.vertices()[3].color.argb, 0x3FFFFFFFu) << "every vertex is tinted";
    EXPECT_EQ(bot.name, "bot_color");
}

TEST_F(BotTest, SleepOfNoTimeFiresOnItsFirstUpdateAndHandsOverItsValue) {
    int calls = 0;
    const TC_CALLBACK callback = countingCallback(calls);
    int receiver = 0;
    TC_BOT_SLEEP bot(0.0f, &callback, 42, &receiver);
    EXPECT_EQ(update(bot), kBotFinished);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(receiver, 42);
}

TEST_F(BotTest, FinishCallbackFiresOnceThoughTheBotIsUpdatedAgain) {
    int calls = 0;
    const TC_CALLBACK callback = countingCallback(calls);
    TC_BOT_SLEEP bot(0.0f, nullptr, 0);
    EXPECT_EQ(bot.message(kMessageSetFinishCallback, 0, 0, 0, const_cast<TC_CALLBACK*>(&callback)), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(update(bot), kBotFinished);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bot.message(47, 1, 2, 3, nullptr), 0) << "other messages are answered with 0";
}

TEST_F(BotTest, TemplateSleepCopiesTheWholeValueAfterItsDelay) {
    TS_TRANSFORM3_AUTO placement;
    placement.transform.setPosition(-1000.0f, -1000.0f);
    TS_TRANSFORM3_AUTO rest;
    rest.transform.setPosition(512.0f, 384.0f);
    rest.relative = {0.5f, 0.5f};
    TT_BOT_SLEEP<TS_TRANSFORM3_AUTO> bot(0.1f, &placement, rest);
    const int updates = updatesUntilFinished(bot, kManyUpdates);
    EXPECT_TRUE(updates == 6 || updates == 7) << updates;
    EXPECT_EQ(placement.transform.position.x, 512.0f);
    EXPECT_EQ(placement.relative.y, 0.5f);
    EXPECT_EQ(bot.name, "bot_sleep_template");
}

TEST_F(BotTest, EngineBotsSortFirstAndAreNeverDrawn) {
    TS_TRANSFORM target;
    TS_COLOR color;
    const std::unique_ptr<TC_BASE> bots[] = {
        std::make_unique<TC_BOT_MOVE>(1.0f, 0.0f, &target, 0.0f, 0.0f, 0.0f, 0.0f),
        std::make_unique<TC_BOT_MOVE_QUADBEZIER>(&target, TS_VECTOR3{}, TS_VECTOR3{}, 1.0f, 0.0f, 0.0f),
        std::make_unique<TC_BOT_TRANSFORM>(1.0f, &target, target, 0.0f),
        std::make_unique<TC_BOT_COLOR_TS>(1.0f, &color, color, 0.0f),
        std::make_unique<TC_BOT_SLEEP>(1.0f, nullptr, 0),
    };
    for (const auto& bot : bots) {
        EXPECT_EQ(bot->depth, kTopDepth) << bot->name;
        EXPECT_EQ(bot->drawGroup, 0) << bot->name;
    }
}

TEST_F(BotTest, BotsWithoutATargetFinishWithoutTouchingAnything) {
    const std::unique_ptr<TC_BASE> bots[] = {
        std::make_unique<TC_BOT_MOVE>(0.1f, 0.0f, nullptr, 5.0f, 5.0f, 0.0f, 0.0f),
        std::make_unique<TC_BOT_MOVE_ON>(0.1f, 0.0f, nullptr, 5.0f, 5.0f),
        std::make_unique<TC_BOT_MOVE_CUBEBEZIER>(nullptr, TS_VECTOR3{}, TS_VECTOR3{}, TS_VECTOR3{}, 0.1f, 0.0f, 0.0f),
        std::make_unique<TC_BOT_BLOB>(0.1f, 1.0f, nullptr, 1.0f, 1.0f, 0.0f, 1.0f, 0.0f),
        std::make_unique<TC_BOT_COLOR>(0.1f, nullptr, TS_COLOR{}, 0.0f),
    };
    for (const auto& bot : bots) {
        EXPECT_GT(updatesUntilFinished(*bot, kManyUpdates), 0) << bot->name;
    }
}

}  // namespace
}  // namespace TAV::testing
