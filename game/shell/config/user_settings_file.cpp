// Reading and writing the per-user "game.xml".
#include "game/shell/config/user_settings_file.h"

#include <charconv>
#include <cstdlib>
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
// Far beyond any desktop, and small enough that sums cannot overflow.
constexpr int kMaxWindowCoordinate = 1 << 20;

// Builds the file's text. fullscreen is always written, "lang" only when set, and the window as
// left, top, width and height. For example, Rect{100, 50, 900, 650} becomes width 800 and height
// 600.
std::string serialise(const StartupSettings& settings) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("game");
    root.append_child("fullscreen").append_attribute("value").set_value(settings.fullscreen ? "true" : "false");
    if (!settings.playerLanguage.empty()) {
        root.append_child("lang").append_attribute("value").set_value(settings.playerLanguage.c_str());
    }
    if (settings.windowPlacement) {
        const TAV::platform::Rect& area = *settings.windowPlacement;
        pugi::xml_node window = root.append_child("window");
        window.append_attribute("left").set_value(area.left);
        window.append_attribute("top").set_value(area.top);
        window.append_attribute("width").set_value(area.right - area.left);
        window.append_attribute("height").set_value(area.bottom - area.top);
    }
    // The current version is written whatever settings.saveVersion holds.
    root.append_child("version").append_attribute("value").set_value(TAV::kSaveVersionCurrent);
    std::ostringstream text;
    // Tab-indented UTF-8 with a byte-order mark; the text is handed to writeUserSettings.
    document.save(text, "\t", pugi::format_default | pugi::format_write_bom, pugi::encoding_utf8);
    return text.str();
}

// A whole number and nothing else; "x" or "" is no number at all.
std::optional<int> readWholeNumber(pugi::xml_attribute attribute) {
    const std::string_view text = TAV::readText(attribute);
    int value = 0;
    // from_chars takes no spaces or leading '+', and the end check refuses trailing text such as
    // "12px". A missing attribute is refused, as is any value beyond ±kMaxWindowCoordinate
    // (1048576).
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!attribute || failure != std::errc() || end != text.data() + text.size() ||
        std::abs(value) > kMaxWindowCoordinate) {
        return std::nullopt;
    }
    return value;
}

// Only a place with all four numbers; anything else leaves the window centred.
std::optional<TAV::platform::Rect> readWindowPlacement(const pugi::xml_node& window) {
    const std::optional<int> left = readWholeNumber(window.attribute("left"));
    const std::optional<int> top = readWholeNumber(window.attribute("top"));
    const std::optional<int> width = readWholeNumber(window.attribute("width"));
    const std::optional<int> height = readWholeNumber(window.attribute("height"));
    // One missing or bad number drops the whole place. Negative sizes still pass here.
    if (!left || !top || !width || !height) {
        return std::nullopt;
    }
    // Width and height become right and bottom: left 100 with width 800 gives right 900. The
    // coordinate bound keeps the sum within int.
    return TAV::platform::Rect{*left, *top, *left + *width, *top + *height};
}

}  // namespace

int readUserSettings(const std::string& path, StartupSettings& settings) {
    std::vector<uint8_t> bytes;
    std::string error;
    // The size limit is enforced by the read. A missing file is told apart from every other
    // failure, and only that case goes unreported.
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
    // fullscreen becomes false when the file lacks it, replacing what "game.xml" set.
    settings.fullscreen = TAV::readBool(TAV::childByName(root, "fullscreen").attribute("value"), false);
    if (const pugi::xml_node language = TAV::childByName(root, "lang")) {
        settings.playerLanguage = std::string(TAV::readText(language.attribute("value")));
    }
    if (const pugi::xml_node window = TAV::childByName(root, "window")) {
        // A "window" element that does not read clears any earlier placement to nullopt, so the
        // window is centred.
        settings.windowPlacement = readWindowPlacement(window);
    }
    const pugi::xml_node version = TAV::childByName(root, "version");
    if (version) {
        // The version read so far serves as the default when "value" is not an integer.
        settings.saveVersion = TAV::readInt(version.attribute("value"), settings.saveVersion);
    }
    return kUserSettingsRead;
}

int writeUserSettings(const std::string& path, const StartupSettings& settings, std::string& error) {
    const std::string text = serialise(settings);
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // Hands the serialised bytes to replaceFileSafely without copying them.
    const int result = TAV::replaceFileSafely(path, {bytes, text.size()}, error);
    if (result != TAV::kFileOk) {
        // Non-negative results other than kFileOk become -1, so callers only ever see 1 or a
        // negative value.
        return result < 0 ? result : -1;
    }
    return 1;
}

}  // namespace game
