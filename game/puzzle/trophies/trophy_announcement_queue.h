// TrophyAnnouncementQueue: trophies won during play wait here, oldest first,
// to be announced one per opening of the announcement window; a delay set
// when a level ends holds them back until the level's own effects are over.
#pragma once

#include <deque>

#include "engine/player/g_trophy.h"

namespace game {

class TrophyAnnouncementQueue {
public:
    void push(TAV::gTrophy* trophy) { queue_.push_back(trophy); }
    void setDelay(float seconds) { delay_ = seconds; }
    float delay() const { return delay_; }
    bool empty() const { return queue_.empty(); }
    size_t size() const { return queue_.size(); }
    void clear() { queue_.clear(); }

    // One frame: while the delay runs it only counts down; else, unless the
    // announcement window is open, takes the oldest trophy off the queue.
    // Null when there is nothing to announce this frame.
    TAV::gTrophy* nextToAnnounce(float frameSeconds, bool announcementOpen);

private:
    std::deque<TAV::gTrophy*> queue_;
    float delay_ = 0.0f;
};

}  // namespace game
