// The scene tests' helpers.
#include "tests/engine/scene/scene_test_support.h"

namespace TAV::testing {

namespace {

// The callback hands back the address it was given, so the int behind `calls` goes up by one on
// each call; the function always returns 0.
int countCall(void* calls) {
    ++*static_cast<int*>(calls);
    return 0;
}

}  // namespace

TC_CALLBACK countingCallback(int& calls) {
    // Only the address of `calls` is kept, so the caller's counter must outlive every use of the
    // returned callback.
    return TC_CALLBACK{&calls, "", &countCall};
}

int updatesUntilFinished(TC_BASE& bot, int limit) {
    // Updates are counted from 1, so a bot that finishes on its third update gives 3; a `limit` of
    // zero or less sends no update and gives -1.
    for (int update = 1; update <= limit; ++update) {
        if (bot.message(kMessageUpdate, 0, 0, 0, nullptr) == kBotFinished) {
            return update;
        }
    }
    return -1;
}

JournalBot::JournalBot(std::string label, std::vector<std::string>& journal, float botDepth, int result)
    : updateResult(result), journal_(journal) {
    name = std::move(label);
    depth = botDepth;
}

JournalBot::~JournalBot() {
    // The journal is held by reference, so it must outlive the bot to record its destruction.
    journal_.push_back("~" + name);
}

int JournalBot::message(int code, int a, int, int, void*) {
    if (code == kMessageUpdate) {
        journal_.push_back("update " + name);
        return updateResult;
    }
    if (code == kMessageDraw) {
        journal_.push_back("draw " + name);
        return drawResult;
    }
    // Other messages record their code and `a`, ignore the remaining arguments and answer with
    // their own code.
    journal_.push_back("message " + std::to_string(code) + " " + std::to_string(a) + " " + name);
    return code;
}

}  // namespace TAV::testing
