// A level progress entry in XML ("level") and in the save record.
#include "game/puzzle/records/level_progress.h"

#include <algorithm>

#include "engine/resources/xml_values.h"

namespace game {

using namespace TAV;

// The read merges into the current fields rather than resetting them. Without "id" it returns
// false with nothing changed, and index comes from the level's position in its pack.
bool LevelProgress::readXml(pugi::xml_node element, int32_t position) {
    const pugi::xml_attribute idAttribute = element.attribute("id");
    if (!idAttribute) {
        return false;
    }
    index = position;
    id = static_cast<int32_t>(parseUnsigned(idAttribute.value()));
    if (const pugi::xml_attribute starsAttribute = element.attribute("stars")) {
        // The higher star count is kept. For example, held 2 and file 1 stays 2.
        stars = std::max(stars, parseInt(starsAttribute.value()));
    }
    // A missing "lock" keeps the current lock.
    lock = readBool(element.attribute("lock"), lock != 0) ? 1 : 0;
    const float time = readFloat(element.attribute("best_time"), 0.0f);
    // A bestTime of 0 means none. For example, held 40 and file 55 keeps 40, while held 0 and file
    // 55 gives 55. A missing attribute changes nothing.
    const bool shorterHeld = bestTime != 0.0f && bestTime < time;
    if (element.attribute("best_time") && !shorterHeld) {
        bestTime = time;
    }
    if (const pugi::xml_attribute fileAttribute = element.attribute("file")) {
        file = fileAttribute.value();
    }
    return true;
}

void LevelProgress::writeXml(pugi::xml_node element) const {
    element.append_attribute("id").set_value(id);
    element.append_attribute("stars").set_value(stars);
    element.append_attribute("lock").set_value(lock != 0);
    element.append_attribute("best_time").set_value(bestTime);
    element.append_attribute("file").set_value(file.c_str());
}

bool LevelProgress::readRecord(SaveReader& reader) {
    // The order must match writeRecord. Only the final string read's result is returned.
    reader.readInt32(index);
    reader.readByte(lock);
    reader.readInt32(id);
    reader.readInt32(stars);
    reader.readFloat(bestTime);
    return reader.readString(file);
}

void LevelProgress::writeRecord(SaveWriter& writer) const {
    writer.writeInt32(index);
    writer.writeByte(lock);
    writer.writeInt32(id);
    writer.writeInt32(stars);
    writer.writeFloat(bestTime);
    writer.writeString(file);
}

}  // namespace game
