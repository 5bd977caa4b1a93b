// The state line as JSON.
#include "tools/replay/game_view.h"

#include <cstdio>

namespace replay {

namespace {

// Bytes below this are control characters, which JSON does not allow unescaped inside a string.
constexpr unsigned char kFirstPrintable = 0x20;

// Quotes and escapes a UTF-8 text; bytes of multi-byte characters pass as
// they are, which JSON allows.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // A quote or backslash gets a backslash in front: a"b becomes "a\"b".
        if (character == '"' || character == '\\') {
            out += '\\';
            out += character;
        } else if (byte < kFirstPrintable) {
            // The six characters of the escape plus the terminating null fit in eight bytes.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += character;
        }
    }
    out += '"';
    return out;
}

std::string number(int64_t value) {
    return std::to_string(value);
}

// Always three decimals: 12.3456 prints as 12.346, and 5 prints as 5.000.
std::string seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// Items are joined by commas with no spaces; an empty list gives [].
std::string windowsJson(const std::vector<std::string>& windows) {
    std::string out = "[";
    for (size_t index = 0; index < windows.size(); ++index) {
        if (index > 0) {
            out += ',';
        }
        out += quoted(windows[index]);
    }
    out += ']';
    return out;
}

// A missing profile, like a missing level below, prints as JSON null rather than an empty object.
std::string profileJson(const std::optional<ProfileView>& profile) {
    if (!profile) {
        return "null";
    }
    return "{\"name\":" + quoted(profile->name) + ",\"coins\":" + number(profile->coins) +
           ",\"stars\":" + number(profile->stars) + ",\"hearts\":" + number(profile->hearts) + "}";
}

std::string levelJson(const std::optional<LevelView>& level) {
    if (!level) {
        return "null";
    }
    return "{\"pack\":" + number(level->pack) + ",\"level\":" + number(level->level) +
           ",\"errors\":" + number(level->errors) + ",\"hints\":" + number(level->hints) +
           ",\"elapsed\":" + seconds(level->elapsed) + "}";
}

}  // namespace

// The keys come in a fixed order (windows, profile, level) with no whitespace between parts.
std::string stateJson(const GameStateView& state) {
    return "{\"windows\":" + windowsJson(state.windows) + ",\"profile\":" + profileJson(state.profile) +
           ",\"level\":" + levelJson(state.level) + "}";
}

}  // namespace replay
