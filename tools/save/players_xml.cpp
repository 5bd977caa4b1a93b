// Save contents to the "players" document and back, through the game's own
// profile XML form plus the heart queue.
#include "tools/save/players_xml.h"

#include "engine/resources/xml_values.h"
#include "engine/runtime/utf.h"
#include "game/puzzle/records/gg_player.h"

namespace save_tool {

using namespace TAV;

namespace {

// The results of readPlayersXml, the 1 and -1 named in its header.
constexpr int kXmlRead = 1;
constexpr int kXmlWrong = -1;

}  // namespace

// Profiles are written in the order of contents.profiles. The heart queue is written only for
// profiles that are game::GG_PLAYER, into the "health" child that childByName finds under the
// profile's own element.
void writePlayersXml(const SaveContents& contents, const SaveFormat& format, pugi::xml_document& document) {
    pugi::xml_node root = document.append_child("players");
    if (contents.currentName) {
        root.append_attribute("current").set_value(utf16ToUtf8(*contents.currentName).c_str());
    }
    for (const auto& profile : contents.profiles) {
        pugi::xml_node element = root.append_child("player");
        profile->writeXml(element, format);
        if (const auto* gameProfile = dynamic_cast<const game::GG_PLAYER*>(profile.get())) {
            gameProfile->hearts.writeQueueXml(childByName(element, "health"));
        }
    }
}

// Each "player" child becomes a new GG_PLAYER appended after any profiles already in contents. A
// document without "current" leaves contents.currentName as it was. Elements with other names
// under the root are passed over.
int readPlayersXml(const pugi::xml_document& document, const SaveFormat& format, SaveContents& contents,
                   std::string& error) {
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "players") {
        error = "the document element is not \"players\"";
        return kXmlWrong;
    }
    if (const pugi::xml_attribute current = root.attribute("current")) {
        contents.currentName = utf8ToUtf16(current.value());
    }
    for (pugi::xml_node element : root.children("player")) {
        auto profile = std::make_unique<game::GG_PLAYER>();
        profile->readXml(element, format);
        profile->hearts.readQueueXml(childByName(element, "health"));
        contents.profiles.push_back(std::move(profile));
    }
    return kXmlRead;
}

}  // namespace save_tool
