// The name entry for a new profile, shared by the title and the profiles.
#include "game/shell/screens/title/profile_name_entry.h"

#include "game/shell/app/g_game.h"

namespace game {

namespace {

// Validator: a name passes only when no profile has it yet, so duplicates are refused in the entry
// itself.
bool nameIsFree(void*, const std::u16string& name) {
    return !gGAME->profiles().exists(name);
}

// `afterCreated` is the continuation function, carried as a void pointer and cast back before the
// call. Cancel or a failed create runs nothing. Otherwise the new profile becomes current and is
// saved before the continuation runs.
void createSelectAndContinue(void* afterCreated, bool ok, const std::u16string& name) {
    if (!ok) {
        return;
    }
    GG_PLAYER* profile = gGAME->profiles().create(name);
    if (profile == nullptr) {
        return;
    }
    gGAME->selectPlayer(profile);
    gGAME->profiles().saveAll();
    reinterpret_cast<void (*)()>(afterCreated)();
}

}  // namespace

// The validator, result callback and maximum length are set afresh on each open.
TAV::G_WINDOW_EDITBOX* openProfileNameEntry(TAV::UserCallback<void(bool, const std::u16string&)> result) {
    auto* entry = dynamic_cast<TAV::G_WINDOW_EDITBOX*>(gGAME->screens().openWindow(kPlayersEditBoxWindow, false));
    if (entry == nullptr) {
        return nullptr;
    }
    entry->validator = {&nameIsFree, nullptr};
    entry->resultCallback = result;
    if (entry->entry != nullptr) {
        entry->entry->maxLength = kProfileNameMaxLength;
    }
    return entry;
}

bool askForFirstProfile(void (*afterCreated)()) {
    return openProfileNameEntry({&createSelectAndContinue, reinterpret_cast<void*>(afterCreated)}) != nullptr;
}

}  // namespace game
