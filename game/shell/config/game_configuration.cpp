// The start-up configuration sequence and the per-user settings.
#include "game/shell/config/game_configuration.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/resources/tc_repository.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/resources/repository_document.h"
#include "engine/runtime/tc_file_system.h"
#include "game/shell/config/language_choice.h"
#include "game/shell/config/user_folder.h"
#include "game/shell/config/user_settings_file.h"

namespace game {

namespace {

// Children that "game.xml" must have; "fullscreen" is optional and defaults to false.
constexpr std::array kRequiredSettings{"company", "product", "edition", "lang"};

int failRead(std::string_view resourceName, const std::string& why) {
    TAV::reportError("Configuration: the file \"" + std::string(resourceName) + "\" " + why);
    return -1;
}

std::string valueOf(pugi::xml_node root, const char* child) {
    return std::string(TAV::readText(TAV::childByName(root, child).attribute("value")));
}

// A language is shipped when its folder "data/<language>" is; the name is a
// plain word, so a hand-edited per-user file cannot point outside "data".
bool isShippedLanguage(const std::string& language) {
    // Only letters are allowed: "../etc" fails at the first '.', so no candidate can name a path
    // outside "data".
    const bool plainWord = !language.empty() && std::all_of(language.begin(), language.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
    // Without a file-system instance, no language counts as shipped.
    const TAV::TC_FILE_SYSTEM* files = TAV::TC_FILE_SYSTEM::instance();
    return plainWord && files != nullptr &&
           files->pathKind(files->resourcesDir() + "/data/" + language) != TAV::PathKind::Missing;
}

}  // namespace

int GameConfiguration::read(std::string_view resourceName) {
    // Set before reading, so a per-user file without "version" keeps the older version. The three
    // reads run in this order: readEdition needs startup.edition from "game.xml". The || chain
    // stops at the first failure, and the steps after it do not run.
    startup.saveVersion = TAV::kSaveVersionWithoutMaxScore;
    if (readGameSettings(resourceName) < 0 || readEdition() < 0 || readDataFile() < 0) {
        return -1;
    }
    // Runs only after the required reads succeed. Its outcome never fails read.
    readUserSettingsFile();
    // Must follow readUserSettingsFile, because it uses the playerLanguage that the file sets.
    chooseStartLanguage();
    return 1;
}

int GameConfiguration::readGameSettings(std::string_view resourceName) {
    const TAV::RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        return failRead(resourceName, "cannot be read");
    }
    const pugi::xml_node root = document.root();
    for (const char* child : kRequiredSettings) {
        if (!TAV::childByName(root, child)) {
            return failRead(resourceName, "has no \"" + std::string(child) + "\"");
        }
    }
    startup.company = valueOf(root, "company");
    startup.product = valueOf(root, "product");
    startup.edition = valueOf(root, "edition");
    startup.language = valueOf(root, "lang");
    // fullscreen stays false when "game.xml" has no such child or it does not read as a boolean.
    startup.fullscreen = TAV::readBool(TAV::childByName(root, "fullscreen").attribute("value"), false);
    return 1;
}

int GameConfiguration::readEdition() {
    const TAV::RepositoryDocument document(kEditionsResource);
    if (!document.loaded()) {
        return failRead(kEditionsResource, "cannot be read");
    }
    // Passes on edition.read's result, 1 or -1.
    return edition.read(document.root(), startup.edition);
}

int GameConfiguration::readDataFile() {
    const TAV::RepositoryDocument document(kDataResource);
    if (!document.loaded()) {
        return failRead(kDataResource, "cannot be read");
    }
    // Without screen bars "data data.xml" must still load; only the "ear" child goes unused.
    if (screenBars_ != nullptr) {
        screenBars_->load(TAV::childByName(document.root(), "ear"));
    }
    return 1;
}

void GameConfiguration::readUserSettingsFile() {
    const std::string folder = userFolder();
    // An empty folder means no per-user file is read. readUserSettings' result is ignored, because
    // missing and damaged files both leave startup usable.
    if (!folder.empty()) {
        // A damaged file is reported and leaves the settings of "game.xml".
        readUserSettings(folder + kUserSettingsFileName, startup);
    }
}

void GameConfiguration::chooseStartLanguage() {
    // Candidates in order: player, desktop locale (reduced to its language inside chooseLanguage),
    // then "game.xml". The last is returned without the shipped check.
    startup.language =
        chooseLanguage({startup.playerLanguage, desktopMessagesLocale(), startup.language}, &isShippedLanguage);
}

int GameConfiguration::readResourceList(const std::string& password, std::string_view resourceName) {
    // Uses startup.language, so it belongs after read has chosen the start language.
    return resourceList_.read(resourceName, startup.language, password);
}

void GameConfiguration::removeResourceList() {
    // The screen bars are released and the repository collected before the listed repositories are
    // unloaded.
    if (screenBars_ != nullptr) {
        screenBars_->release();
        if (TAV::tcREPOSITORY != nullptr) {
            TAV::tcREPOSITORY->collect();
        }
    }
    resourceList_.remove();
}

std::string GameConfiguration::userFolder() const {
    return userFolderFor(startup.company, startup.product);
}

int GameConfiguration::saveUserSettings(std::string& error) const {
    const std::string folder = userFolder();
    // Without a user folder nothing is written, and the reason goes into error.
    if (folder.empty()) {
        error = "there is no user folder to save \"" + std::string(kUserSettingsFileName) + "\" in";
        return -1;
    }
    return writeUserSettings(folder + kUserSettingsFileName, startup, error);
}

}  // namespace game
