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

// Names are stored in lower case because lookUp lowers the requested name before comparing.
constexpr std::array kNamedKeys{
    NamedKey{"backspace", TAV::kKeyBackspace}, NamedKey{"tab", TAV::kKeyTab},
    NamedKey{"enter", TAV::kKeyEnter},         NamedKey{"shift", TAV::kKeyShift},
    NamedKey{"ctrl", TAV::kKeyCtrl},           NamedKey{"escape", TAV::kKeyEscape},
    NamedKey{"space", TAV::kKeySpace},         NamedKey{"end", TAV::kKeyEnd},
    NamedKey{"home", TAV::kKeyHome},           NamedKey{"left", TAV::kKeyArrowLeft},
    NamedKey{"up", TAV::kKeyArrowUp},          NamedKey{"right", TAV::kKeyArrowRight},
    NamedKey{"down", TAV::kKeyArrowDown},      NamedKey{"insert", TAV::kKeyInsert},
    NamedKey{"delete", TAV::kKeyDelete},
};

// Buttons have a table of their own, so "left" is the arrow key to keyCodeByName but the button to
// buttonByName.
constexpr std::array kNamedButtons{
    NamedKey{"left", kLeftButton},
    NamedKey{"right", kRightButton},
    NamedKey{"middle", kMiddleButton},
};

// Each byte passes to tolower as unsigned char, so bytes above 127 never reach it as negative
// values.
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

// Expects an already lowered name: "f" followed by one or two digits, within 1 to the engine's
// function key count. "f12" gives kKeyF1 + 11, while "f", "f0" and "f123" give nullopt.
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
    if (number < 1 || number > TAV::kFunctionKeyCount) {
        return std::nullopt;
    }
    return TAV::kKeyF1 + number - 1;
}

}  // namespace

// A one-character name is taken as that character and never reaches the name tables. So "a" maps
// to the letter range, while "A" returns its own character code.
std::optional<int> keyCodeByName(std::string_view name) {
    if (name.size() == 1) {
        return keyCodeForCharacter(static_cast<char16_t>(static_cast<unsigned char>(name[0])));
    }
    // Named keys are tried before function keys; a name that matches neither gives nullopt.
    if (auto named = lookUp(kNamedKeys, name)) {
        return named;
    }
    return functionKey(lowerCase(name));
}

std::optional<int> buttonByName(std::string_view name) {
    return lookUp(kNamedButtons, name);
}

// Lower-case letters map into the engine's letter range, so 'c' gives kKeyLetterA + 2. Upper-case
// letters, digits and the character equal to kKeySpace return their own value; every other
// character has no key.
std::optional<int> keyCodeForCharacter(char16_t character) {
    if (character >= u'a' && character <= u'z') {
        return character - u'a' + TAV::kKeyLetterA;
    }
    if ((character >= u'A' && character <= u'Z') || (character >= u'0' && character <= u'9') ||
        character == TAV::kKeySpace) {
        return character;
    }
    return std::nullopt;
}

}  // namespace replay
