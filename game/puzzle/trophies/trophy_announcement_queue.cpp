// The frame step of the trophy announcements.
#include "game/puzzle/trophies/trophy_announcement_queue.h"

namespace game {

TAV::gTrophy* TrophyAnnouncementQueue::nextToAnnounce(float frameSeconds, bool announcementOpen) {
    if (delay_ > 0.0f) {
        delay_ -= frameSeconds;
        return nullptr;
    }
    if (queue_.empty() || announcementOpen) {
        return nullptr;
    }
    TAV::gTrophy* trophy = queue_.front();
    queue_.pop_front();
    return trophy;
}

}  // namespace game
