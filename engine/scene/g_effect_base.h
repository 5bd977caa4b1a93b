// G_EFFECT_BASE: a scripted sequence of bot animations, as a queue of
// stages. Each stage is a bot list whose bots run together; only the front
// stage runs. The base never drops a stage: G_EFFECT_T does, with callbacks.
#pragma once

#include <deque>

#include "engine/scene/tc_bot_list.h"

namespace TAV {

class G_EFFECT_BASE {
public:
    G_EFFECT_BASE() = default;
    virtual ~G_EFFECT_BASE() = default;
    G_EFFECT_BASE(const G_EFFECT_BASE&) = delete;
    G_EFFECT_BASE& operator=(const G_EFFECT_BASE&) = delete;

    // Runs the front stage's update pass; true when that stage has no bot
    // left. False while there is no stage at all.
    virtual bool update();
    // Appends an empty stage at the back.
    virtual void addStage();

    // Hands a bot to the last stage, which owns it from then on. 1 done;
    // -1 when there is no stage yet (the bot is deleted, the error reported).
    int pushBot(TC_BASE* bot);

    size_t stageCount() const { return stages_.size(); }

protected:
    void removeFrontStage();

private:
    std::deque<TC_BOT_LIST> stages_;
};

}  // namespace TAV
