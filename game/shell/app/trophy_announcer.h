// TrophyAnnouncer: trophies won while the game runs: judged on one measured
// value, paid to the current profile, queued and announced one at a time in
// "Trophy_Get", and their won flags rebuilt when another profile is chosen.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/puzzle/trophies/trophy_announcement_queue.h"
#include "game/puzzle/trophies/trophy_reevaluation.h"

namespace TAV {
class gCondition;
class gTrophy;
}  // namespace TAV

namespace game {

class GG_PLAYER;
class ProfileKeeper;
struct PackDescription;

class TrophyAnnouncer {
public:
    // The packs are the game's pack descriptions: some trophies count them.
    TrophyAnnouncer(ProfileKeeper& profiles, const std::vector<std::shared_ptr<PackDescription>>& packs)
        : profiles_(profiles), packs_(packs) {}
    TrophyAnnouncer(const TrophyAnnouncer&) = delete;
    TrophyAnnouncer& operator=(const TrophyAnnouncer&) = delete;

    // A trophy just won: its bonus paid to the current profile and queued for
    // announcement. Nothing without a trophy or a current profile.
    void award(TAV::gTrophy* trophy);
    // Judges the named trophy on one measured value when it has exactly one
    // condition, and awards it when met.
    void judge(std::string_view name, int value);
    void judge(std::string_view name, float value);
    // Holds the queued announcements back while a level's end plays.
    void holdAnnouncements(float seconds) { queue_.setDelay(seconds); }
    // One frame: opens "Trophy_Get" for the oldest queued trophy when due.
    void announceNext();

    // Rebuilds the won flags from `profile` when it differs from the last.
    void reevaluateFor(GG_PLAYER* profile);
    // After a profile is destroyed: its address may come back for another.
    void forgetProfile() { reevaluation_.forget(); }

private:
    int packCount() const { return static_cast<int>(packs_.size()); }
    void awardIfMet(TAV::gTrophy* trophy, const TAV::gCondition& measured);

    ProfileKeeper& profiles_;
    const std::vector<std::shared_ptr<PackDescription>>& packs_;
    TrophyAnnouncementQueue queue_;
    TrophyReevaluation reevaluation_;
};

}  // namespace game
