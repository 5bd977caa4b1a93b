// The player list: adding, finding and removing profiles, and loading and
// saving them through the save codec and the safe file writer.
#include "engine/player/g_player_list.h"

#include <algorithm>

#include "engine/player/save_file.h"
#include "engine/runtime/hooks.h"

namespace TAV {

gPlayerList::gPlayerList(PlayerFactory makePlayer) : makePlayer_(std::move(makePlayer)) {}

// A null profile is refused too, and on refusal the unique_ptr is destroyed on return. The first
// profile added to an empty list becomes current.
bool gPlayerList::add(std::unique_ptr<gPlayer> profile) {
    if (profile == nullptr || find(profile->name) != nullptr) {
        return false;
    }
    profiles_.push_back(std::move(profile));
    if (profiles_.size() == 1) {
        current_ = profiles_.front().get();
    }
    return true;
}

// Names are compared exactly as UTF-16, and the first match in list order is returned; the result
// is null when no profile has the name.
gPlayer* gPlayerList::find(std::u16string_view name) const {
    const auto found =
        std::find_if(profiles_.begin(), profiles_.end(), [name](const auto& profile) { return profile->name == name; });
    return found == profiles_.end() ? nullptr : found->get();
}

// Goes by name, so a profile object not in the list still selects the listed profile of the same
// name; null or an unknown name changes nothing.
bool gPlayerList::makeCurrent(const gPlayer* profile) {
    gPlayer* found = profile == nullptr ? nullptr : find(profile->name);
    if (found == nullptr) {
        return false;
    }
    current_ = found;
    return true;
}

bool gPlayerList::remove(std::u16string_view name) {
    const auto found =
        std::find_if(profiles_.begin(), profiles_.end(), [name](const auto& profile) { return profile->name == name; });
    if (found == profiles_.end()) {
        return false;
    }
    // The pointer would dangle after erase; no other profile is made current in its place.
    if (found->get() == current_) {
        current_ = nullptr;
    }
    profiles_.erase(found);
    return true;
}

std::vector<std::u16string> gPlayerList::names() const {
    std::vector<std::u16string> result;
    for (const auto& profile : profiles_) {
        result.push_back(profile->name);
    }
    return result;
}

int gPlayerList::load(const std::string& folder) {
    // Plain concatenation, hence the trailing "/" that the header asks of folder.
    const std::string path = folder + kSaveFileName;
    std::vector<uint8_t> bytes;
    std::string error;
    const int readResult = readWholeFile(path, bytes, error);
    if (readResult != kFileOk) {
        // A missing file is not reported; any other read failure makes later saves refuse to
        // overwrite the file.
        if (readResult != kFileMissing) {
            fileMustBeKept_ = true;
            reportError("Player: " + error);
        }
        return readResult == kFileMissing ? kLoadNoFile : kLoadCannotOpen;
    }
    SaveContents contents;
    const DecodeReport report = decodeSave(bytes, readFormat_, makePlayer_, contents);
    if (report.usedOtherLayout) {
        reportError("Player: " + path + " was read with the layout of save version " +
                    std::to_string(report.layout.version) + ", not " + std::to_string(readFormat_.version) +
                    ", the only one that fits the file");
    }
    // The copy is made from the bytes as read, before install changes anything; the profiles that
    // were whole before the damage are still installed below.
    if (report.result == kDecodeDamaged) {
        setDamagedFileAside(folder, bytes);
        reportError("Player: " + path + " is damaged (" + report.damage + "); kept " +
                    std::to_string(contents.profiles.size()) + " whole profiles, the file is kept as " +
                    kDamagedSaveFileName);
    }
    // Names already in the list are dropped by add.
    install(contents);
    return report.result == kDecodeDamaged ? kLoadDamaged : kLoadRead;
}

void gPlayerList::install(SaveContents& contents) {
    for (auto& profile : contents.profiles) {
        add(std::move(profile));
    }
    // An absent, empty or unknown current name leaves current as it was, which for a list that was
    // empty is the first profile installed.
    if (contents.currentName && !contents.currentName->empty()) {
        if (gPlayer* named = find(*contents.currentName)) {
            current_ = named;
        }
    }
}

int gPlayerList::setDamagedFileAside(const std::string& folder, std::span<const uint8_t> bytes) {
    // The first damaged copy of a session is the one worth keeping: a later
    // load would only find what this session wrote.
    if (damagedFileSetAside_) {
        return kFileOk;
    }
    std::string error;
    const int result = replaceFileSafely(folder + kDamagedSaveFileName, bytes, error);
    // Without the copy, the damaged original is the only record of the lost profiles, so saving
    // over it is blocked.
    if (result != kFileOk) {
        fileMustBeKept_ = true;
        reportError("Player: " + error);
        return result;
    }
    damagedFileSetAside_ = true;
    return kFileOk;
}

int gPlayerList::save(const std::string& folder, std::string& error) const {
    if (fileMustBeKept_) {
        error = "\"" + folder + kSaveFileName + "\" could not be read or kept aside, so it is left as it is";
        return kFileWriteFailed;
    }
    // Always the current version, but with the edition the file was read with.
    const SaveFormat writeFormat{kSaveVersionCurrent, readFormat_.inAppEdition};
    std::optional<std::u16string> currentName;
    // With no current profile the name is saved as absent, which install then skips.
    if (current_ != nullptr) {
        currentName = current_->name;
    }
    const std::vector<uint8_t> bytes = encodeSave(currentName, profiles_, writeFormat);
    return replaceFileSafely(folder + kSaveFileName, bytes, error);
}

}  // namespace TAV
