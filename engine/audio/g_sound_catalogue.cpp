// Reading the sound catalogue, loading its groups, playing and the playlist.
#include "engine/audio/g_sound_catalogue.h"

#include "engine/audio/tc_sound.h"
#include "engine/resources/repository_document.h"
#include "engine/resources/tc_repository.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"

namespace TAV {

// Null until the game's configuration reader creates the catalogue; every method here reads the
// repository through tcREPOSITORY and reports failures through reportError.
gSoundCatalogue* gSOUND_CATALOGUE = nullptr;

namespace {

// Turns setVolume's percent into a gain: 50 becomes 0.5, 100 becomes 1.0.
constexpr float kPercent = 100.0f;

// Missing attributes fall back to an empty text, false or 0; the entry's sound stays null until
// loadGroup.
SoundEntry readEntry(pugi::xml_node element) {
    SoundEntry entry;
    entry.name = readText(element.attribute("name"));
    entry.path = readText(element.attribute("path"));
    entry.streamed = readBool(element.attribute("streamed"), false);
    entry.bufferCount = readInt(element.attribute("cnt_buffers"), 0);
    entry.looped = readBool(element.attribute("looped"), false);
    return entry;
}

// The entry's sound with one reference taken, or null when its file is
// missing or does not decode.
TC_SOUND* acquireSound(const SoundEntry& entry) {
    ResourceRecord* record = tcREPOSITORY != nullptr ? tcREPOSITORY->findRecord(entry.path) : nullptr;
    // "streamed" in the catalogue file asks for the sound to be decoded whole.
    TC_SOUND* sound = record != nullptr ? tcREPOSITORY->getSound(*record, entry.streamed) : nullptr;
    if (sound == nullptr) {
        reportError("Sound: \"" + entry.name + "\" has no playable file \"" + entry.path + "\"");
        return nullptr;
    }
    // Counted on the record only once a sound exists, so a failed lookup takes no reference.
    record->references += 1;
    return sound;
}

}  // namespace

// Text and comment nodes are skipped at both levels. A group read again replaces the old one
// whole: its volume goes back to 1.0 and its playlist stops.
void gSoundCatalogue::readGroups(pugi::xml_node root) {
    for (pugi::xml_node groupElement : root.children()) {
        if (groupElement.type() != pugi::node_element) {
            continue;
        }
        SoundGroup group;
        for (pugi::xml_node soundElement : groupElement.children()) {
            if (soundElement.type() == pugi::node_element) {
                SoundEntry entry = readEntry(soundElement);
                group.sounds.insert_or_assign(entry.name, std::move(entry));
            }
        }
        groups_.insert_or_assign(std::string(readText(groupElement.attribute("name"))), std::move(group));
    }
}

// The document lives only for this call, so everything needed is copied into groups_ by readGroups
// before it goes.
int gSoundCatalogue::readDescription(std::string_view resourceName) {
    const RepositoryDocument document(resourceName);
    if (!document.loaded()) {
        reportError("Sound: the catalogue \"" + std::string(resourceName) + "\" cannot be read");
        return -1;
    }
    const pugi::xml_node root = document.document().child("sound");
    if (!root) {
        reportError("Sound: the catalogue \"" + std::string(resourceName) + "\" has no \"sound\" element");
        return -1;
    }
    readGroups(root);
    return 1;
}

// Entries that already have a sound keep it and take no second reference, so loading a group twice
// is harmless; entries whose file is missing stay null and the call still returns 1.
int gSoundCatalogue::loadGroup(std::string_view name) {
    SoundGroup* group = findGroup(name);
    if (group == nullptr) {
        return -1;
    }
    for (auto& [soundName, entry] : group->sounds) {
        if (entry.sound == nullptr) {
            entry.sound = acquireSound(entry);
        }
    }
    return 1;
}

// The entry forgets its sound too: once a collection frees it, playing it
// again must find nothing rather than freed memory.
void gSoundCatalogue::releaseGroupSounds(std::string_view name) {
    SoundGroup* group = findGroup(name);
    if (group == nullptr || tcREPOSITORY == nullptr) {
        return;
    }
    for (auto& [soundName, entry] : group->sounds) {
        if (entry.sound != nullptr) {
            tcREPOSITORY->releaseObject(entry.sound);
            entry.sound = nullptr;
        }
    }
}

// The transparent comparator std::less<> lets a string_view be looked up without building a
// std::string.
SoundGroup* gSoundCatalogue::findGroup(std::string_view name) {
    const auto found = groups_.find(name);
    return found != groups_.end() ? &found->second : nullptr;
}

SoundEntry* gSoundCatalogue::findSound(std::string_view group, std::string_view name) {
    SoundGroup* found = findGroup(group);
    if (found == nullptr) {
        return nullptr;
    }
    const auto entry = found->sounds.find(name);
    return entry != found->sounds.end() ? &entry->second : nullptr;
}

// With volume 0 the sound is not restarted at all, so a sound already playing keeps playing at the
// gain setVolume last gave it. The group lookup cannot be null here: a missing group also makes
// findSound return null.
int gSoundCatalogue::play(std::string_view group, std::string_view name) {
    const SoundGroup* found = findGroup(group);
    const SoundEntry* entry = findSound(group, name);
    if (entry == nullptr || entry->sound == nullptr) {
        return -1;
    }
    if (found->volume > 0.0f) {
        startEntry(*found, *entry);
    }
    return 1;
}

void gSoundCatalogue::setVolume(std::string_view group, float percent) {
    SoundGroup* found = findGroup(group);
    if (found == nullptr) {
        return;
    }
    // Only sounds that hold a source change now; the rest pick up the new gain in startEntry when
    // they next start.
    found->volume = percent / kPercent;
    for (auto& [soundName, entry] : found->sounds) {
        if (entry.sound != nullptr && entry.sound->hasSource()) {
            entry.sound->setGain(found->volume);
        }
    }
}

int gSoundCatalogue::startPlaylist(std::string_view group) {
    SoundGroup* found = findGroup(group);
    if (found == nullptr || found->sounds.empty()) {
        return -1;
    }
    // The first entry in byte-wise name order, not in file order: sounds "b" and "a" start with
    // "a".
    const SoundEntry& first = found->sounds.begin()->second;
    found->current = first.name;
    if (first.sound != nullptr && found->volume > 0.0f) {
        startEntry(*found, first);
    }
    found->playlistOn = true;
    return 1;
}

// checkTimer is reset to zero rather than reduced by the interval. With a 1.0 interval and
// 0.4-second frames, checks come at 1.2 seconds and the spare 0.2 is dropped.
void gSoundCatalogue::update() {
    if (!playlistEnabled) {
        return;
    }
    checkTimer += frameDelta;
    if (checkTimer < checkInterval) {
        return;
    }
    checkTimer = 0.0f;
    for (auto& [groupName, group] : groups_) {
        if (!group.playlistOn) {
            continue;
        }
        const auto current = group.sounds.find(group.current);
        // An entry whose name is gone, or whose sound is null, counts as ended. A group with no
        // loaded sounds therefore steps one name forward at every check without playing anything.
        const bool stillPlaying =
            current != group.sounds.end() && current->second.sound != nullptr && current->second.sound->isPlaying();
        if (!stillPlaying) {
            advancePlaylist(group);
        }
    }
}

// Groups, volumes and playlist state are all discarded here; no sound reference is touched.
void gSoundCatalogue::clear() {
    groups_.clear();
}

// The gain goes first, so the new source never starts louder than its group.
void gSoundCatalogue::startEntry(const SoundGroup& group, const SoundEntry& entry) {
    entry.sound->setGain(group.volume);
    entry.sound->restart();
}

void gSoundCatalogue::advancePlaylist(SoundGroup& group) {
    // upper_bound finds the next name even if the current one has left the map. With "a", "b" and
    // "c", "b" leads to "c", and "c" finds the end and wraps to "a".
    auto next = group.sounds.upper_bound(group.current);
    if (next == group.sounds.end()) {
        next = group.sounds.begin();
    }
    group.current = next->first;
    if (next->second.sound != nullptr && group.volume > 0.0f) {
        startEntry(group, next->second);
    }
}

}  // namespace TAV
