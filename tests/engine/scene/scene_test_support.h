// Helpers of the scene tests: a fixed frame step set for one test and put
// back afterwards, a finish callback that counts its calls, and a bot that
// reports what the list did to it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_callback.h"
#include "engine/scene/tc_base.h"

namespace TAV::testing {

constexpr float kSixtiethSecond = 1.0f / 60.0f;
// A step that sums exactly in binary, for tests of exact thresholds.
constexpr float kSixtyFourthSecond = 1.0f / 64.0f;

class FixedFrameTest : public ::testing::Test {
protected:
    void SetUp() override { frameDelta = kSixtiethSecond; }
    void TearDown() override { frameDelta = 0.0f; }
};

// A TC_CALLBACK whose function counts into `calls`.
TC_CALLBACK countingCallback(int& calls);

// Updates `bot` until it returns kBotFinished, at most `limit` times; the
// number of updates it took, or -1 when it never finished.
int updatesUntilFinished(TC_BASE& bot, int limit);

// A bot that answers every message with a fixed result and writes its name
// into a shared journal when it is updated, drawn or destroyed.
class JournalBot : public TC_BASE {
public:
    JournalBot(std::string label, std::vector<std::string>& journal, float botDepth = 0.0f,
               int updateResult = kBotKeep);
    ~JournalBot() override;

    int message(int code, int a, int b, int c, void* data) override;

    int updateResult;
    int drawResult = kBotKeep;

private:
    std::vector<std::string>& journal_;
};

}  // namespace TAV::testing
