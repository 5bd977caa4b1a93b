// The name table of script keys.
#include "tools/replay/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace replay {

namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

constexpr int kFirstFunctionKey = 112;
constexpr int kFunctionKeyCount = 12;
constexpr int kSpaceKey = 32;

constexpr std::array kNamedKeys{
    NamedKey{"backspace", 8}, NamedKey{"tab", 9},     NamedKey{"enter", 13},  NamedKey{"shift", 16},
    NamedKey{"ctrl", 17},     NamedKey{"escape", 27}, NamedKey{"space", 32},  NamedKey{"end", 35},
    NamedKey{"home", 36},     NamedKey{"left", 37},   NamedKey{"up", 38},     NamedKey{"right", 39},
    NamedKey{"down", 40},     NamedKey{"insert", 45}, NamedKey{"delete", 46},
};

constexpr std::array kNamedButtons{
    NamedKey{"left", kLeftButton},
    NamedKey{"right", kRightButton},
    NamedKey{"middle", kMiddleButton},
};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

template <size_t Size>
std::optional<int> lookUp(const std::array<NamedKey, Size>& table, std::string_view name) {
    const std::string lower = lowerCase(name);
    for (const NamedKey& entry : table) {
        if (entry.name == lower) {
            return entry.code;
        }
    }
    return std::nullopt;
}

std::optional<int> functionKey(std::string_view lower) {
    if (lower.size() < 2 || lower.size() > 3 || lower[0] != 'f') {
        return std::nullopt;
    }
    int number = 0;
    for (char digit : lower.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(digit))) {
            return std::nullopt;
        }
        number = number * 10 + (digit - '0');
    }
    if (number < 1 || number > kFunctionKeyCount) {
        return std::nullopt;
    }
    return kFirstFunctionKey + number - 1;
}

}  // namespace

std::optional<int> keyCodeByName(std::string_view name) {
    if (name.size() == 1) {
        return keyCodeForCharacter(static_cast<char16_t>(static_cast<unsigned char>(name[0])));
    }
    if (auto named = lookUp(kNamedKeys, name)) {
        return named;
    }
    return functionKey(lowerCase(name));
}

std::optional<int> buttonByName(std::string_view name) {
    return lookUp(kNamedButtons, name);
}

std::optional<int> keyCodeForCharacter(char16_t character) {
    if (character >= u'a' && character <= u'z') {
        return character - u'a' + 'A';
    }
    if ((character >= u'A' && character <= u'Z') || (character >= u'0' && character <= u'9') ||
        character == kSpaceKey) {
        return character;
    }
    return std::nullopt;
}

}  // namespace replay
