// The sound catalogue's data: a group of named sounds with one volume, and
// each sound's description as read from the catalogue file.
#pragma once

#include <map>
#include <string>

namespace TAV {

class TC_SOUND;

struct SoundEntry {
    std::string name;
    std::string path;           // resource name of the Ogg Vorbis file
    bool looped = false;        // read and kept; sounds never loop by themselves
    bool streamed = false;      // true: decoded whole when loaded (preloaded)
    int bufferCount = 0;        // read and kept; no effect on playback
    TC_SOUND* sound = nullptr;  // null until loaded, or when the file is missing
};

struct SoundGroup {
    // Byte-wise name order, which is also the playlist's order.
    std::map<std::string, SoundEntry, std::less<>> sounds;
    float volume = 1.0f;
    bool playlistOn = false;
    // The playlist's current entry, by name: stays meaningful whatever
    // happens to the map.
    std::string current;
};

}  // namespace TAV
