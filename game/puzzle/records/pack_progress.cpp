// A pack progress entry in XML ("pack") and in the save record.
#include "game/puzzle/records/pack_progress.h"

#include <algorithm>

#include "engine/resources/xml_values.h"

namespace game {

using namespace TAV;

bool PackProgress::readXml(pugi::xml_node element, bool inAppEdition) {
    // Without "id", nothing is changed and false is returned. The caller then discards the entry.
    const pugi::xml_attribute idAttribute = element.attribute("id");
    if (!idAttribute) {
        return false;
    }
    id = parseUnsigned(idAttribute.value());
    // lockGiven records whether "lock" was present, so writeXml writes it back only then. Both
    // attributes are read only in the in-app edition.
    if (inAppEdition) {
        if (const pugi::xml_attribute lockAttribute = element.attribute("lock")) {
            lockGiven = 1;
            lock = parseBool(lockAttribute.value()) ? 1 : 0;
        }
        if (const pugi::xml_attribute keyAttribute = element.attribute("InAppKey")) {
            inAppKey = keyAttribute.value();
        }
    }
    // Every element child is read as a level, whatever its name. One level without an "id" fails
    // the whole pack.
    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        LevelProgress level;
        // Levels are appended, so the position, and thus the level's index, is the count read so
        // far.
        if (!level.readXml(child, static_cast<int32_t>(levels.size()))) {
            return false;
        }
        levels.push_back(std::move(level));
    }
    return true;
}

void PackProgress::writeXml(pugi::xml_node element, bool inAppEdition) const {
    element.append_attribute("id").set_value(id);
    // The output mirrors readXml: lock only when it was given, the key only when it is not empty.
    if (inAppEdition && lockGiven != 0) {
        element.append_attribute("lock").set_value(lock != 0);
    }
    if (inAppEdition && !inAppKey.empty()) {
        element.append_attribute("InAppKey").set_value(inAppKey.c_str());
    }
    for (const LevelProgress& level : levels) {
        level.writeXml(element.append_child("level"));
    }
}

bool PackProgress::readRecord(SaveReader& reader) {
    // The record's layout depends on the reader's format. In-app editions add lockGiven, a lock
    // byte only when it is set, and the key, so writer and reader must share the format.
    reader.readUint32(id);
    if (reader.format().inAppEdition) {
        reader.readByte(lockGiven);
        if (lockGiven != 0) {
            reader.readByte(lock);
        }
        reader.readString(inAppKey);
    }
    int32_t levelCount = 0;
    // Each level takes at least 21 bytes on disk. A false return ends the read.
    if (!reader.readCount(levelCount, kMinimumLevelRecordBytes, "a pack's level list")) {
        return false;
    }
    // The list is sized to the count and each level is read in place. A failure leaves the earlier
    // ones read.
    levels.resize(static_cast<size_t>(levelCount));
    for (LevelProgress& level : levels) {
        if (!level.readRecord(reader)) {
            return false;
        }
    }
    return true;
}

void PackProgress::writeRecord(SaveWriter& writer) const {
    // This is the layout readRecord expects for the same format.
    writer.writeUint32(id);
    if (writer.format().inAppEdition) {
        writer.writeByte(lockGiven);
        if (lockGiven != 0) {
            writer.writeByte(lock);
        }
        writer.writeString(inAppKey);
    }
    writer.writeInt32(static_cast<int32_t>(levels.size()));
    for (const LevelProgress& level : levels) {
        level.writeRecord(writer);
    }
}

LevelProgress* PackProgress::findLevel(int32_t levelId) {
    // Returns the first level with the id, or nullptr when none has it.
    const auto found = std::find_if(levels.begin(), levels.end(),
                                    [levelId](const LevelProgress& level) { return level.id == levelId; });
    return found == levels.end() ? nullptr : &*found;
}

uint16_t PackProgress::recomputeStarTotal() {
    uint16_t total = 0;
    for (const LevelProgress& level : levels) {
        // The sum is cast to uint16_t at each step, so it wraps past 65535. It is cached in
        // starTotal and returned.
        total = static_cast<uint16_t>(total + level.stars);
    }
    starTotal = total;
    return total;
}

double PackProgress::PackCompletion() const {
    if (levels.empty()) {
        return 0.0;
    }
    // A level counts as won when it has any stars. For example, 3 of 4 won gives 0.75.
    const auto won =
        std::count_if(levels.begin(), levels.end(), [](const LevelProgress& level) { return level.stars > 0; });
    return static_cast<double>(won) / static_cast<double>(levels.size());
}

}  // namespace game
