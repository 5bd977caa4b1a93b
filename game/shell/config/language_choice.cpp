// The language the game starts in, from the player, the desktop and the data.
#include "game/shell/config/language_choice.h"

#include <cctype>
#include <cstdlib>

namespace game {

std::string languageOfLocale(std::string_view locale) {
    // Cuts at the first '_', '.' or '@'; npos keeps the whole name. "de_DE.UTF-8" gives "de",
    // "sr@latin" gives "sr".
    const size_t end = locale.find_first_of("_.@");
    const std::string_view language = locale.substr(0, end);
    if (language.size() < 2 || language.size() > 3 || locale == "C" || locale == "POSIX") {
        return {};
    }
    std::string lower;
    for (const char c : language) {
        // Any non-letter rejects the name, so "e1" gives empty. Letters are lower-cased, so "DE"
        // gives "de".
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            return {};
        }
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

std::string desktopMessagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty is skipped, like an unset one.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

std::string chooseLanguage(const LanguageSources& sources, const std::function<bool(const std::string&)>& shipped) {
    // The player's choice is tried before the desktop's language; an empty candidate is skipped
    // without calling shipped.
    for (const std::string& candidate : {sources.playerChoice, languageOfLocale(sources.desktopLocale)}) {
        if (!candidate.empty() && shipped(candidate)) {
            return candidate;
        }
    }
    return sources.gameDefault;
}

}  // namespace game
