// The bot list's passes, messages and ownership.
#include "engine/scene/tc_bot_list.h"

#include <algorithm>

namespace TAV {

namespace {

// Groups and values compare as bytes; a mode outside the enum passes every bot, while the default
// filter (at least 1) skips group 0.
bool passesFilter(uint8_t group, uint8_t value, int mode) {
    switch (mode) {
        case kFilterAtMost:
            return group <= value;
        case kFilterEqual:
            return group == value;
        case kFilterAtLeast:
            return group >= value;
        case kFilterNotEqual:
            return group != value;
        default:
            return true;
    }
}

}  // namespace

TC_BOT_LIST::~TC_BOT_LIST() {
    clear();
}

void TC_BOT_LIST::update() {
    drawing_ = false;
    if (bots_.empty()) {
        return;
    }
    // The depth of the bot handled before is kept by value: that bot may have
    // been deleted since.
    float previousDepth = bots_.front()->depth;
    size_t index = 0;
    while (index < bots_.size()) {
        TC_BASE* bot = bots_[index];
        // The list keeps larger depths first, so a bot deeper than the one before it breaks the
        // order: depths 5, 3, 4 count one.
        if (bot->depth > previousDepth) {
            ++reorderCount_;
        }
        previousDepth = bot->depth;
        if (!passesFilter(bot->updateGroup, updateFilterValue_, updateFilterMode_)) {
            ++index;
            continue;
        }
        // A stop ends the pass at once, leaving later bots un-updated and the sort for a later
        // pass; reorderCount_ keeps its count until then.
        const int result = bot->message(kMessageUpdate, 0, 0, 0, nullptr);
        if (result == kBotStopPass) {
            return;
        }
        if (result == kBotFinished) {
            // The index is not advanced: the next bot slides into this slot, and the bot is
            // unlinked before it is deleted.
            bots_.erase(bots_.begin() + static_cast<std::ptrdiff_t>(index));
            delete bot;
            continue;
        }
        ++index;
    }
    if (reorderCount_ != 0) {
        sortByDepth();
        reorderCount_ = 0;
    }
}

void TC_BOT_LIST::sortByDepth() {
    // A stable sort keeps bots of equal depth in push order, so their draw order does not flicker
    // between frames.
    std::stable_sort(bots_.begin(), bots_.end(),
                     [](const TC_BASE* a, const TC_BASE* b) { return a->depth > b->depth; });
}

void TC_BOT_LIST::draw() {
    drawing_ = true;
    // Counting down from size() never wraps on an empty list; walking from the back draws the
    // smaller depths first and the largest last.
    for (size_t remaining = bots_.size(); remaining > 0; --remaining) {
        TC_BASE* bot = bots_[remaining - 1];
        if (!passesFilter(bot->drawGroup, drawFilterValue_, drawFilterMode_)) {
            continue;
        }
        if (bot->message(kMessageDraw, 0, 0, 0, nullptr) == kBotStopPass) {
            return;
        }
    }
}

int TC_BOT_LIST::send(int code, int a, int b, int c, void* data, int32_t tag) {
    int result = 0;
    // size() is read each step, so bots pushed by a handler are reached in the same send.
    for (size_t index = 0; index < bots_.size(); ++index) {
        TC_BASE* bot = bots_[index];
        if (tag != 0 && bot->tag != tag) {
            continue;
        }
        result = bot->message(code, a, b, c, data);
    }
    return result;
}

void TC_BOT_LIST::push(TC_BASE* bot) {
    if (bot != nullptr) {
        bots_.push_back(bot);
    }
}

void TC_BOT_LIST::clear() {
    // Each bot leaves the deque before it is deleted, back to front.
    while (!bots_.empty()) {
        TC_BASE* bot = bots_.back();
        bots_.pop_back();
        delete bot;
    }
}

void TC_BOT_LIST::setUpdateFilter(uint8_t value, int mode) {
    updateFilterValue_ = value;
    updateFilterMode_ = mode;
}

void TC_BOT_LIST::setDrawFilter(uint8_t value, int mode) {
    drawFilterValue_ = value;
    drawFilterMode_ = mode;
}

}  // namespace TAV
