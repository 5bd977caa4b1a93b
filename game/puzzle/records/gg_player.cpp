// The game profile's extension: packs, statistics and hearts in XML and in
// the save record, the heart operations and the progress lookups.
#include "game/puzzle/records/gg_player.h"

#include <algorithm>

#include "engine/runtime/platform.h"
#include "engine/resources/xml_values.h"
#include "game/puzzle/records/own_puzzle_progress.h"

namespace game {

using namespace TAV;

// The game's profile is handed out behind the engine's base type, so the engine's loading and
// saving reach the overrides below.
std::unique_ptr<gPlayer> GG_PLAYER::create() {
    return std::make_unique<GG_PLAYER>();
}

// The engine's fields are read first, then the packs, statistics and hearts, each from the child
// element with that name.
void GG_PLAYER::readXml(pugi::xml_node element, const SaveFormat& format) {
    gPlayer::readXml(element, format);
    readPacksXml(childByName(element, "packs"), format.inAppEdition);
    statistics.readXml(childByName(element, "statisctic"));
    hearts.readXml(childByName(element, "health"));
}

void GG_PLAYER::readPacksXml(pugi::xml_node element, bool inAppEdition) {
    // Any earlier packs are replaced. A child that is not an element, or whose pack lacks an "id",
    // is skipped without failing the whole read.
    packs.clear();
    for (pugi::xml_node child : element.children()) {
        PackProgress pack;
        if (child.type() == pugi::node_element && pack.readXml(child, inAppEdition)) {
            packs.push_back(std::move(pack));
        }
    }
}

void GG_PLAYER::writeXml(pugi::xml_node element, const SaveFormat& format) const {
    // Each pack is written as a "pack" child, under the same child names that readXml looks up.
    gPlayer::writeXml(element, format);
    pugi::xml_node packsElement = element.append_child("packs");
    for (const PackProgress& pack : packs) {
        pack.writeXml(packsElement.append_child("pack"), format.inAppEdition);
    }
    statistics.writeXml(element.append_child("statisctic"));
    hearts.writeXml(element.append_child("health"));
}

bool GG_PLAYER::readRecord(SaveReader& reader) {
    // The fields are read in the same order writeRecord writes them: engine, hearts, statistics,
    // packs. The && stops at the first part that fails.
    return gPlayer::readRecord(reader) && hearts.readRecord(reader) && statistics.readRecord(reader) &&
           readPacksRecord(reader);
}

bool GG_PLAYER::readPacksRecord(SaveReader& reader) {
    int32_t packCount = 0;
    // readCount gets the smallest size one pack takes on disk (8 bytes) and a label for the list.
    // A false return ends the read.
    if (!reader.readCount(packCount, kMinimumPackRecordBytes, "the pack list")) {
        return false;
    }
    // Earlier packs are replaced by default entries that are then filled in place. A failure
    // partway leaves the packs read so far.
    packs.assign(static_cast<size_t>(packCount), PackProgress{});
    for (PackProgress& pack : packs) {
        if (!pack.readRecord(reader)) {
            return false;
        }
    }
    return true;
}

void GG_PLAYER::writeRecord(SaveWriter& writer) const {
    // This order must match readRecord. The pack count is written as int32 before the packs.
    gPlayer::writeRecord(writer);
    hearts.writeRecord(writer);
    statistics.writeRecord(writer);
    writer.writeInt32(static_cast<int32_t>(packs.size()));
    for (const PackProgress& pack : packs) {
        pack.writeRecord(writer);
    }
}

bool GG_PLAYER::TakeHeart() {
    // The profile supplies the maximum (the "health" item count) and the wall-clock time, so
    // HeartRecord itself never asks the platform.
    return hearts.take(count(kMaximumHeartsItem), platform::current().wallClock());
}

bool GG_PLAYER::GainHeart() {
    return hearts.gain(count(kMaximumHeartsItem), platform::current().wallClock());
}

bool GG_PLAYER::RefreshHearts() {
    return hearts.refresh(count(kMaximumHeartsItem), platform::current().wallClock());
}

PackProgress* GG_PLAYER::findPack(uint32_t packId) {
    // This is a linear search that returns the first pack with the id. The pointer stays valid
    // only until packs reallocates, for example when ownPuzzleProgress appends a pack.
    const auto found =
        std::find_if(packs.begin(), packs.end(), [packId](const PackProgress& pack) { return pack.id == packId; });
    return found == packs.end() ? nullptr : &*found;
}

int GG_PLAYER::TotalStars() {
    int total = 0;
    for (PackProgress& pack : packs) {
        // The player's own puzzles open no pack.
        if (pack.id != kOwnPuzzlesPackId) {
            total += pack.recomputeStarTotal();
        }
    }
    return total;
}

// Unlike TotalStars, this counts every pack, the own puzzles included. For example, packs with
// stars {3,2} and {3} give 2.
int GG_PLAYER::ThreeStarLevels() const {
    int total = 0;
    for (const PackProgress& pack : packs) {
        total += static_cast<int>(std::count_if(pack.levels.begin(), pack.levels.end(),
                                                [](const LevelProgress& level) { return level.stars == 3; }));
    }
    return total;
}

std::vector<PackProgress*> GG_PLAYER::packsForProduct(const std::string& productKey) {
    // The result holds pointers into packs and is empty when no key matches. inAppKey is only
    // filled from XML in the in-app edition.
    std::vector<PackProgress*> result;
    for (PackProgress& pack : packs) {
        if (pack.inAppKey == productKey) {
            result.push_back(&pack);
        }
    }
    return result;
}

}  // namespace game
