// Which shipped language the game starts in: the player's own choice (kept
// in the per-user settings), else the desktop's locale, else "game.xml"'s.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

struct LanguageSources {
    std::string playerChoice;   // empty when the player chose none
    std::string desktopLocale;  // as in LC_ALL, LC_MESSAGES or LANG
    std::string gameDefault;    // "game.xml"'s "lang"
};

// The language part of a locale name ("de_DE.UTF-8" -> "de"); empty for the
// neutral "C" and "POSIX" locales and for what is no locale name at all.
std::string languageOfLocale(std::string_view locale);

// The locale the desktop asks for messages in: the first set of LC_ALL,
// LC_MESSAGES and LANG, as the C library picks it.
std::string desktopMessagesLocale();

// The first candidate that `shipped` accepts; the game's default otherwise.
std::string chooseLanguage(const LanguageSources& sources, const std::function<bool(const std::string&)>& shipped);

}  // namespace game
