// Bakes every sound effect and music piece as Ogg Vorbis into the tree, and
// the sound catalogue "sound.xml" that names them, so names and files never
// disagree.
#pragma once

#include <string>

#include "tools/bake/bake_cache.h"
#include "tools/bake/resource_tree.h"

namespace bake {

bool bakeSounds(ResourceTree& tree, BakeCache& cache, std::string& error);

}  // namespace bake
