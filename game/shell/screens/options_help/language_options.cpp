// Listing and naming the shipped languages for the options window.
#include "game/shell/screens/options_help/language_options.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/tc_file_system.h"

namespace game {

namespace {

// Own names for known codes; any other language is shown by its code.
constexpr std::pair<const char*, const char16_t*> kOwnNames[] = {
    {"de", u"Deutsch"},  {"en", u"English"},    {"es", u"Español"}, {"fr", u"Français"},
    {"it", u"Italiano"}, {"nl", u"Nederlands"}, {"pl", u"Polski"},  {"pt", u"Português"},
};

}  // namespace

std::vector<std::string> shippedLanguages() {
    const TAV::TC_FILE_SYSTEM* files = TAV::TC_FILE_SYSTEM::instance();
    std::vector<std::string> folders;
    // Without a file system the list is empty, and nextLanguage then keeps the current choice.
    if (files == nullptr) {
        return folders;
    }
    const std::string data = files->resourcesDir() + "/data";
    // Every directory under the resources' data folder is a candidate, and only those holding a
    // strings.xml file count.
    files->listFolder(data, folders, TAV::ListMode::Directories, "*");
    std::vector<std::string> languages;
    for (const std::string& folder : folders) {
        if (files->pathKind(data + "/" + folder + "/strings.xml") == TAV::PathKind::File) {
            languages.push_back(folder);
        }
    }
    // Sorted so the button turns in a fixed order, e.g. "de" before "en".
    std::sort(languages.begin(), languages.end());
    return languages;
}

std::u16string languageOwnName(const std::string& language) {
    for (const auto& [code, name] : kOwnNames) {
        if (language == code) {
            return name;
        }
    }
    // An unknown code is widened character by character into UTF-16, e.g. "sv" becomes u"sv".
    return {language.begin(), language.end()};
}

std::string nextLanguage(const std::vector<std::string>& languages, const std::string& current) {
    if (languages.empty()) {
        return current;
    }
    const auto found = std::find(languages.begin(), languages.end(), current);
    // A missing current entry and the last entry both wrap to the first: in {"de","en"}, both "en"
    // and "xx" give "de".
    if (found == languages.end() || found + 1 == languages.end()) {
        return languages.front();
    }
    return *(found + 1);
}

}  // namespace game
