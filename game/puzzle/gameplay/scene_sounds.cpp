// The gameplay scene's sounds through the sound catalogue.
#include "game/puzzle/gameplay/scene_sounds.h"

#include "engine/audio/g_sound_catalogue.h"
#include "engine/audio/tc_sound.h"

namespace game {

using namespace TAV;

// An unknown group, or a group whose volume is 0 or below, plays nothing.
void playAudible(std::string_view group, std::string_view name) {
    if (gSOUND_CATALOGUE == nullptr) {
        return;
    }
    const SoundGroup* sounds = gSOUND_CATALOGUE->findGroup(group);
    if (sounds != nullptr && sounds->volume > 0.0f) {
        gSOUND_CATALOGUE->play(group, name);
    }
}

// The result is 0 when the catalogue, the entry or its sound is missing, so a sleep timed by it
// ends at once.
float soundLength(std::string_view group, std::string_view name) {
    if (gSOUND_CATALOGUE == nullptr) {
        return 0.0f;
    }
    const SoundEntry* entry = gSOUND_CATALOGUE->findSound(group, name);
    return entry != nullptr && entry->sound != nullptr ? entry->sound->totalTime() : 0.0f;
}

// Without a catalogue, this does nothing.
void setGroupVolume(std::string_view group, float percent) {
    if (gSOUND_CATALOGUE != nullptr) {
        gSOUND_CATALOGUE->setVolume(group, percent);
    }
}

}  // namespace game
