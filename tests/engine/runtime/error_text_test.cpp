// The last-error text: what a reader sees while the loading worker and the
// main thread report at the same time, and how a caller tells a fresh message
// from an older one.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/runtime/error_text.h"

namespace TAV::testing {
namespace {

TEST(ErrorText, ReaderOnlyEverSeesWholeMessages) {
    const std::string fromWorker = "Repository: " + std::string(300, 'w');
    const std::string fromMain = "Render: " + std::string(5, 'm');
    ErrorText error("start");
    constexpr int kWrites = 20000;
    std::thread worker([&] {
        for (int i = 0; i < kWrites; ++i) {
            error = fromWorker;
        }
    });
    for (int i = 0; i < kWrites; ++i) {
        error = fromMain;
        const std::string seen = error.str();
        ASSERT_TRUE(seen == fromWorker || seen == fromMain) << seen.size();
    }
    worker.join();
    EXPECT_EQ(error.writeCount(), 2u * kWrites);
}

TEST(ErrorText, ReadsLikeAString) {
    ErrorText error("Created with the engine");
    EXPECT_EQ(error.writeCount(), 0u) << "the initial text is no report";
    error = "Sound: the file \"a.ogg\" is missing";
    EXPECT_TRUE(error.startsWith("Sound: "));
    EXPECT_FALSE(error.startsWith("Render: "));
    EXPECT_NE(error.find("a.ogg"), std::string::npos);
    EXPECT_EQ("why: " + error, "why: Sound: the file \"a.ogg\" is missing");
    EXPECT_STREQ(error.c_str(), error.str().c_str());
    error.clear();
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(error.writeCount(), 2u);
}

}  // namespace
}  // namespace TAV::testing
