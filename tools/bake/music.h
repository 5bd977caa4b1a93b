// The game's music: calm pieces composed by rule from a chord progression,
// a seeded melody and soft instruments; each loops on a bar line.
#pragma once

#include <string>

#include "tools/bake/audio_buffer.h"

namespace bake {

inline constexpr int kMusicSampleRate = 22050;

struct MusicPiece {
    std::string name;  // the name in the "music" group, also the file name
    AudioBuffer buffer;
};

int musicPieceCount();
// Composes and renders piece `index` (0 .. count - 1).
MusicPiece composeMusicPiece(int index);

}  // namespace bake
