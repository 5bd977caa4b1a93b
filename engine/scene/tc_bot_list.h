// TC_BOT_LIST: the container that owns and runs bots. Its update pass
// advances every bot by one frame, deletes the finished ones and keeps the
// list ordered by depth (larger first); its draw pass draws from the back so
// the deepest bot lands on top; send forwards a message, optionally by tag.
#pragma once

#include <cstdint>
#include <deque>

#include "engine/scene/tc_base.h"

namespace TAV {

// How a pass compares a bot's group with the list's filter value; any other
// mode lets every bot through.
enum BotFilterMode : int {
    kFilterAtMost = 2,
    kFilterEqual = 3,
    kFilterAtLeast = 5,
    kFilterNotEqual = 6,
};

class TC_BOT_LIST {
public:
    TC_BOT_LIST() = default;
    ~TC_BOT_LIST();
    TC_BOT_LIST(const TC_BOT_LIST&) = delete;
    TC_BOT_LIST& operator=(const TC_BOT_LIST&) = delete;

    // A bot may push into its own list during a pass (the new bot is reached
    // in the same pass); it must not clear its own list.
    void update();
    void draw();
    // Sends to every bot (tag 0) or to those carrying `tag`; returns the last
    // result, 0 when no bot was called. Finished bots stay in the list.
    int send(int code, int a, int b, int c, void* data, int32_t tag);
    // The list owns the bot from now on; null is ignored.
    void push(TC_BASE* bot);
    void clear();

    void setUpdateFilter(uint8_t value, int mode);
    void setDrawFilter(uint8_t value, int mode);

    const std::deque<TC_BASE*>& bots() const { return bots_; }
    size_t size() const { return bots_.size(); }
    bool empty() const { return bots_.empty(); }
    bool drawing() const { return drawing_; }

private:
    void sortByDepth();

    // A wider counter than a byte, so many out-of-order bots never wrap it to
    // zero and skip the sort.
    int reorderCount_ = 0;
    uint8_t updateFilterValue_ = 1;
    int updateFilterMode_ = kFilterAtLeast;
    uint8_t drawFilterValue_ = 1;
    int drawFilterMode_ = kFilterAtLeast;
    bool drawing_ = false;
    std::deque<TC_BASE*> bots_;
};

}  // namespace TAV
