// audio_tests run on OpenAL Soft's null backend: a device that mixes and
// discards, so no sound card is needed.
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

class NullBackend : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 1);
        unsetenv("ALSOFT_CONF");
    }
};

const auto* const nullBackend = ::testing::AddGlobalTestEnvironment(new NullBackend);

}  // namespace
