// Reading and writing the per-user "game.xml".
#include "game/shell/config/user_settings_file.h"

#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "engine/player/save_file.h"
#include "engine/player/save_format.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/regular_file.h"

namespace game {

namespace {

// The file holds two short elements; a larger one is not ours, and parsing
// a huge one whole would take the machine's memory.
constexpr uintmax_t kMaxUserSettingsBytes = 64 * 1024;

std::string serialise(const StartupSettings& settings) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("game");
    root.append_child("fullscreen").append_attribute("value").set_value(settings.fullscreen ? "true" : "false");
    if (!settings.playerLanguage.empty()) {
        root.append_child("lang").append_attribute("value").set_value(settings.playerLanguage.c_str());
    }
    root.append_child("version").append_attribute("value").set_value(TAV::kSaveVersionCurrent);
    std::ostringstream text;
    document.save(text, "\t", pugi::format_default | pugi::format_write_bom, pugi::encoding_utf8);
    return text.str();
}

}  // namespace

int readUserSettings(const std::string& path, StartupSettings& settings) {
    std::vector<uint8_t> bytes;
    std::string error;
    const TAV::RegularFileRead read = TAV::readRegularFile(path, kMaxUserSettingsBytes, bytes, error);
    if (read == TAV::RegularFileRead::Missing) {
        return kUserSettingsMissing;
    }
    if (read != TAV::RegularFileRead::Ok) {
        TAV::reportError("Configuration: " + error + "; the settings of \"game.xml\" apply");
        return kUserSettingsDamaged;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        TAV::reportError("Configuration: cannot read \"" + path + "\": " + parsed.description() +
                         "; the settings of \"game.xml\" apply");
        return kUserSettingsDamaged;
    }
    const pugi::xml_node root = document.document_element();
    settings.fullscreen = TAV::readBool(TAV::childByName(root, "fullscreen").attribute("value"), false);
    if (const pugi::xml_node language = TAV::childByName(root, "lang")) {
        settings.playerLanguage = std::string(TAV::readText(language.attribute("value")));
    }
    const pugi::xml_node version = TAV::childByName(root, "version");
    if (version) {
        settings.saveVersion = TAV::readInt(version.attribute("value"), settings.saveVersion);
    }
    return kUserSettingsRead;
}

int writeUserSettings(const std::string& path, const StartupSettings& settings, std::string& error) {
    const std::string text = serialise(settings);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int result = TAV::replaceFileSafely(path, {bytes, text.size()}, error);
    if (result != TAV::kFileOk) {
        return result < 0 ? result : -1;
    }
    return 1;
}

}  // namespace game
