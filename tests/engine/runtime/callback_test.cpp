// Calling callback objects: absent, empty and argument-or-user-data rules.
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/tc_callback.h"

namespace TAV::testing {
namespace {

int echoArgument(void* argument) {
    return callbackInteger(argument);
}

TEST(Callback, NullCallbackAndEmptySlotAreTellableApart) {
    EXPECT_EQ(callCallback(nullptr), kNoCallback);
    std::unique_ptr<TC_CALLBACK> empty(createCallback(nullptr));
    EXPECT_EQ(callCallback(empty.get()), 0);
}

TEST(Callback, ArgumentWinsOverUserDataOnlyWhenGiven) {
    std::unique_ptr<TC_CALLBACK> callback(createCallback(&echoArgument, nullptr, callbackArgument(7)));
    EXPECT_EQ(callCallback(callback.get()), 7);
    EXPECT_EQ(callCallback(callback.get(), callbackArgument(65)), 65);
    // Key code 0 travels as a null pointer, so the user data stands in.
    EXPECT_EQ(callCallback(callback.get(), callbackArgument(0)), 7);
}

TEST(Callback, KeepsItsNameWhenGivenOne) {
    std::unique_ptr<TC_CALLBACK> named(createCallback(&echoArgument, "onTest"));
    std::unique_ptr<TC_CALLBACK> unnamed(createCallback(&echoArgument));
    EXPECT_EQ(named->name, "onTest");
    EXPECT_TRUE(unnamed->name.empty());
}

}  // namespace
}  // namespace TAV::testing
