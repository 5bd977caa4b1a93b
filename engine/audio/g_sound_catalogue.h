// gSoundCatalogue: the game's names for its sounds. Groups of named sounds
// read from one description file, each group with its own volume; a group can
// run as a playlist that moves on, in name order, whenever its current sound
// has ended (the music). Sounds come from the resource repository.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/audio/sound_group.h"

namespace TAV {

class gSoundCatalogue {
public:
    gSoundCatalogue() = default;
    gSoundCatalogue(const gSoundCatalogue&) = delete;
    gSoundCatalogue& operator=(const gSoundCatalogue&) = delete;

    // Reads the groups of a root element "sound". A later group or sound of
    // the same name replaces the earlier one.
    void readGroups(pugi::xml_node root);
    // Reads the "sound" element of a description document found by resource
    // name. 1, or -1 when the document or its "sound" element is missing.
    int readDescription(std::string_view resourceName);

    // Gives every entry still without a sound its sound from tcREPOSITORY, with
    // one reference taken. 1, or -1 for an unknown group.
    int loadGroup(std::string_view group);
    // Drops the reference of every loaded sound of the group and forgets it.
    void releaseGroupSounds(std::string_view group);

    SoundGroup* findGroup(std::string_view name);
    SoundEntry* findSound(std::string_view group, std::string_view name);

    // Restarts the sound at its group's volume: 1, also when the volume is 0
    // (then nothing is heard); -1 when the group, the entry or its sound is missing.
    int play(std::string_view group, std::string_view name);
    // Percent 0..100, applied at once to every sound of the group with a source.
    void setVolume(std::string_view group, float percent);
    // Starts the group's first sound and keeps it moving on: 1, or -1 for an
    // unknown or empty group.
    int startPlaylist(std::string_view group);

    // The playlist check, once per drawn frame: every check interval of game
    // time, a playlist whose sound has ended moves on to its next sound.
    void update();

    void clear();

    bool playlistEnabled = false;
    float checkInterval = 1.0f;
    float checkTimer = 0.0f;

private:
    static void startEntry(const SoundGroup& group, const SoundEntry& entry);
    static void advancePlaylist(SoundGroup& group);

    std::map<std::string, SoundGroup, std::less<>> groups_;
};

// Created by the game's configuration reader before loading.
extern gSoundCatalogue* gSOUND_CATALOGUE;

}  // namespace TAV
