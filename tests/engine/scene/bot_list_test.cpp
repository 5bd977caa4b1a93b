// The bot list: which bots a pass reaches (filters, the stop result), what
// it deletes, the depth order it restores, addressed messages and ownership.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/tc_bot_list.h"
#include "tests/engine/scene/scene_test_support.h"

namespace TAV::testing {
namespace {

using Journal = std::vector<std::string>;

class BotListTest : public ::testing::Test {
protected:
    JournalBot* add(const std::string& label, float depth = 0.0f, int updateResult = kBotKeep) {
        auto* bot = new JournalBot(label, journal, depth, updateResult);
        list.push(bot);
        return bot;
    }

    std::vector<std::string> order() const {
        std::vector<std::string> names;
        for (const TC_BASE* bot : list.bots()) {
            names.push_back(bot->name);
        }
        return names;
    }

    Journal journal;
    TC_BOT_LIST list;
};

TEST_F(BotListTest, StopResultEndsTheUpdatePassAtOnce) {
    add("a");
    add("stopper", 0.0f, kBotStopPass);
    add("c");
    list.update();
    EXPECT_EQ(journal, (Journal{"update a", "update stopper"}));
    EXPECT_EQ(list.size(), 3u) << "a stopping bot is kept";
}

TEST_F(BotListTest, FinishedBotIsDeletedAndTheNextOneStillUpdated) {
    add("a");
    add("done", 0.0f, kBotFinished);
    add("c");
    list.update();
    EXPECT_EQ(journal, (Journal{"update a", "update done", "~done", "update c"}));
    EXPECT_EQ(order(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(BotListTest, OtherResultsKeepTheBotAndThePassGoing) {
    add("a", 0.0f, 1);
    add("b", 0.0f, -1);
    list.update();
    EXPECT_EQ(journal, (Journal{"update a", "update b"}));
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(BotListTest, LargerDepthMovesToTheFrontAfterThePass) {
    add("shallow", 1.0f);
    add("deep", 5.0f);
    list.update();
    EXPECT_EQ(journal, (Journal{"update shallow", "update deep"})) << "the pass runs in the old order";
    EXPECT_EQ(order(), (std::vector<std::string>{"deep", "shallow"}));
}

TEST_F(BotListTest, TopDepthStaysFirstAndEqualDepthsKeepTheirOrder) {
    add("top", kTopDepth);
    add("b1", 2.0f);
    add("a", 1.0f);
    add("b2", 2.0f);
    add("c", 3.0f);
    list.update();
    EXPECT_EQ(order(), (std::vector<std::string>{"top", "c", "b1", "b2", "a"}));
}

TEST_F(BotListTest, StoppedPassDoesNotReorder) {
    add("shallow", 1.0f);
    add("deep", 5.0f, kBotStopPass);
    list.update();
    EXPECT_EQ(order(), (std::vector<std::string>{"shallow", "deep"}));
}

TEST_F(BotListTest, DrawPassRunsBackToFrontSoTheDeepestIsDrawnLast) {
    add("deep", 5.0f);
    add("middle", 3.0f);
    add("shallow", 1.0f);
    list.draw();
    EXPECT_EQ(journal, (Journal{"draw shallow", "draw middle", "draw deep"}));
    EXPECT_TRUE(list.drawing());
    list.update();
    EXPECT_FALSE(list.drawing());
}

TEST_F(BotListTest, DrawPassStopsAtTheFirstStopResult) {
    add("a");
    add("b")->drawResult = kBotStopPass;
    add("c");
    list.draw();
    EXPECT_EQ(journal, (Journal{"draw c", "draw b"}));
}

TEST_F(BotListTest, FiltersCompareTheGroupsWithTheFilterValue) {
    struct Case {
        int mode;
        std::vector<std::string> reached;
    };
    const Case cases[] = {
        {kFilterAtMost, {"update g1", "update g2"}},  {kFilterEqual, {"update g2"}},
        {kFilterAtLeast, {"update g2", "update g3"}}, {kFilterNotEqual, {"update g1", "update g3"}},
        {0, {"update g1", "update g2", "update g3"}},
    };
    for (const Case& c : cases) {
        Journal seen;  // outlives the list, whose bots write into it when deleted
        TC_BOT_LIST filtered;
        for (uint8_t group = 1; group <= 3; ++group) {
            auto* bot = new JournalBot(std::string("g").append(std::to_string(group)), seen);
            bot->updateGroup = group;
            bot->drawGroup = group;
            filtered.push(bot);
        }
        filtered.setUpdateFilter(2, c.mode);
        filtered.update();
        EXPECT_EQ(seen, c.reached) << "update filter mode " << c.mode;

        seen.clear();
        filtered.setDrawFilter(2, c.mode);
        filtered.draw();
        std::vector<std::string> drawn;
        for (auto it = c.reached.rbegin(); it != c.reached.rend(); ++it) {
            drawn.push_back("draw" + it->substr(6));
        }
        EXPECT_EQ(seen, drawn) << "draw filter mode " << c.mode;
        seen.clear();
    }
}

TEST_F(BotListTest, DefaultFiltersSkipGroupZero) {
    add("drawn");
    add("hidden")->drawGroup = 0;
    list.draw();
    EXPECT_EQ(journal, (Journal{"draw drawn"}));
}

TEST_F(BotListTest, SendReachesTaggedBotsAndKeepsFinishedOnes) {
    add("a")->tag = 7;
    add("b")->tag = 7;
    add("done", 0.0f, kBotFinished);
    EXPECT_EQ(list.send(47, 3, 0, 0, nullptr, 7), 47);
    EXPECT_EQ(journal, (Journal{"message 47 3 a", "message 47 3 b"}));
    journal.clear();
    EXPECT_EQ(list.send(kMessageUpdate, 0, 0, 0, nullptr, 0), kBotFinished) << "the last bot's result";
    EXPECT_EQ(journal, (Journal{"update a", "update b", "update done"}));
    EXPECT_EQ(list.size(), 3u) << "send never removes a bot";
}

TEST_F(BotListTest, SendWithNobodyToReachGivesZero) {
    add("a");
    EXPECT_EQ(list.send(47, 0, 0, 0, nullptr, 99), 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(BotListTest, ClearAndDestructionDeleteEveryBot) {
    add("a");
    add("b");
    list.clear();
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_TRUE(list.empty());
    {
        TC_BOT_LIST scoped;
        scoped.push(new JournalBot("x", journal));
    }
    EXPECT_EQ(journal.back(), "~x");
}

TEST(BotBaseTest, DefaultsOfTheBaseObject) {
    Journal journal;
    JournalBot bot("plain", journal);
    EXPECT_EQ(bot.lastName, "nolastname");
    EXPECT_EQ(bot.tag, 0x64696F6E) << "the bytes n, o, i, d in memory";
    EXPECT_EQ(bot.updateGroup, 1);
    EXPECT_EQ(bot.drawGroup, 1);
}

}  // namespace
}  // namespace TAV::testing
