// The stage queue of an effect.
#include "engine/scene/g_effect_base.h"

#include "engine/runtime/hooks.h"

namespace TAV {

bool G_EFFECT_BASE::update() {
    if (stages_.empty()) {
        return false;
    }
    TC_BOT_LIST& front = stages_.front();
    // The emptied stage stays in the queue, so it keeps reporting true every frame until
    // removeFrontStage drops it.
    front.update();
    return front.empty();
}

void G_EFFECT_BASE::addStage() {
    stages_.emplace_back();
}

int G_EFFECT_BASE::pushBot(TC_BASE* bot) {
    if (stages_.empty()) {
        // Ownership passed in even on failure, so the bot is freed here and the caller must not
        // touch it.
        delete bot;
        reportError("Effect: a bot was given before the first stage was added");
        return -1;
    }
    stages_.back().push(bot);
    return 1;
}

void G_EFFECT_BASE::removeFrontStage() {
    if (!stages_.empty()) {
        stages_.pop_front();
    }
}

}  // namespace TAV
