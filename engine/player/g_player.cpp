// The engine profile's fields, XML form and binary record.
#include "engine/player/g_player.h"

#include "engine/resources/xml_values.h"
#include "engine/runtime/utf.h"

namespace TAV {

namespace {

// An item on disk: its name's length, at least no name bytes, its count.
constexpr size_t kMinimumItemBytes = 8;

}  // namespace

// Looks the item up without inserting it, so asking for an unknown item gives 0 and leaves the map
// as it was.
int32_t gPlayer::count(const std::string& item) const {
    const auto found = playeritems.find(item);
    return found == playeritems.end() ? 0 : found->second;
}

std::string gPlayer::nameUtf8() const {
    return utf16ToUtf8(name);
}

// A missing attribute reads as 0 volume and false flags, not as the class defaults (volume 50,
// game cursor on).
void gPlayer::readXml(pugi::xml_node element, const SaveFormat&) {
    name = utf8ToUtf16(readText(element.attribute("name")));
    sound_volume = readFloat(element.attribute("sound_volume"), 0.0f);
    music_volume = readFloat(element.attribute("music_volume"), 0.0f);
    passed_tutorial = readBool(element.attribute("passed_tutorial"), false);
    game_cursor = readBool(element.attribute("game_cursor"), false);
    readItemsXml(element);
}

// Entries already in the map are kept; an item read again overwrites its count, so the last of two
// items with the same name wins.
void gPlayer::readItemsXml(pugi::xml_node element) {
    const pugi::xml_node items = childByName(element, "playeritems");
    // The first "item" and every element after it count as items.
    for (pugi::xml_node item = childByName(items, "item"); item; item = item.next_sibling()) {
        // Text and comment nodes between items are skipped; any element is taken, whatever its
        // name.
        if (item.type() == pugi::node_element) {
            const std::string itemName(readText(item.attribute("name")));
            playeritems[itemName] = readInt(item.attribute("count"), 0);
        }
    }
}

void gPlayer::writeXml(pugi::xml_node element, const SaveFormat&) const {
    element.append_attribute("name").set_value(nameUtf8().c_str());
    element.append_attribute("sound_volume").set_value(sound_volume);
    element.append_attribute("music_volume").set_value(music_volume);
    element.append_attribute("passed_tutorial").set_value(passed_tutorial);
    element.append_attribute("game_cursor").set_value(game_cursor);
    pugi::xml_node items = element.append_child("playeritems");
    for (const auto& [itemName, itemCount] : playeritems) {
        pugi::xml_node item = items.append_child("item");
        item.append_attribute("name").set_value(itemName.c_str());
        item.append_attribute("count").set_value(itemCount);
    }
}

// Fields are read in the order writeRecord writes them; only the item list's result decides the
// answer.
bool gPlayer::readRecord(SaveReader& reader) {
    std::string nameBytes;
    reader.readString(nameBytes);
    reader.readFloat(sound_volume);
    reader.readFloat(music_volume);
    reader.readBool(passed_tutorial);
    reader.readBool(game_cursor);
    // The record holds the name as UTF-8; the profile keeps it as UTF-16.
    name = utf8ToUtf16(nameBytes);
    return readItemsRecord(reader);
}

bool gPlayer::readItemsRecord(SaveReader& reader) {
    int32_t itemCount = 0;
    // The count is read with 8 bytes as the smallest item, and a refused count ends the record as
    // damaged.
    if (!reader.readCount(itemCount, kMinimumItemBytes, "the item list")) {
        return false;
    }
    for (int32_t i = 0; i < itemCount; ++i) {
        std::string itemName;
        int32_t value = 0;
        if (!reader.readString(itemName) || !reader.readInt32(value)) {
            // Items read before the failure stay in the map.
            return false;
        }
        playeritems[itemName] = value;
    }
    return true;
}

void gPlayer::writeRecord(SaveWriter& writer) const {
    writer.writeString(nameUtf8());
    writer.writeFloat(sound_volume);
    writer.writeFloat(music_volume);
    writer.writeBool(passed_tutorial);
    writer.writeBool(game_cursor);
    // The map's size is written as a 32-bit count ahead of the pairs, which follow in the map's
    // name order.
    writer.writeInt32(static_cast<int32_t>(playeritems.size()));
    for (const auto& [itemName, itemCount] : playeritems) {
        writer.writeString(itemName);
        writer.writeInt32(itemCount);
    }
}

}  // namespace TAV
