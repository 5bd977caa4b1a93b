// GG_PLAYER: the game's profile. The engine profile plus the progress of
// every pack, the statistics and the hearts, appended to the profile's XML
// form and binary record.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/player/g_player.h"
#include "game/puzzle/records/heart_record.h"
#include "game/puzzle/records/pack_progress.h"
#include "game/puzzle/records/player_statistics.h"

namespace game {

// The item whose count is the most hearts a profile can hold.
inline constexpr const char* kMaximumHeartsItem = "health";

class GG_PLAYER : public TAV::gPlayer {
public:
    // The factory the player list reads "players.save" with.
    static std::unique_ptr<TAV::gPlayer> create();

    void readXml(pugi::xml_node element, const TAV::SaveFormat& format) override;
    void writeXml(pugi::xml_node element, const TAV::SaveFormat& format) const override;
    bool readRecord(TAV::SaveReader& reader) override;
    void writeRecord(TAV::SaveWriter& writer) const override;

    // Hearts, at the platform's wall-clock time.
    bool TakeHeart();
    bool GainHeart();
    bool RefreshHearts();

    PackProgress* findPack(uint32_t packId);
    // Recomputes every pack's starTotal and sums them, the own puzzles' pack
    // left out: its stars open no pack.
    int TotalStars();
    int ThreeStarLevels() const;
    std::vector<PackProgress*> packsForProduct(const std::string& productKey);

    std::vector<PackProgress> packs;
    PlayerStatistics statistics;
    HeartRecord hearts;

private:
    void readPacksXml(pugi::xml_node element, bool inAppEdition);
    bool readPacksRecord(TAV::SaveReader& reader);
};

}  // namespace game
