// The XML the game reads about puzzles: one level file per puzzle, the pack
// descriptions, and the template profile whose progress every new profile
// starts from.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/puzzles_plan.h"

namespace bake {

inline constexpr const char* kLevelFolder = "data/share/levels/pack";
inline constexpr const char* kPackPicturePrefix = "pack_";
inline constexpr int kPackPictureWidth = 200;
inline constexpr int kPackPictureHeight = 150;

// "01.xml", "02.xml"... for the level at `index` (0-based) of a pack.
std::string levelFileName(size_t index);
// The resource folder of a pack's level files, "data/share/levels/pack<N>".
std::string levelFolder(int packId);

// The level file; false with a message naming the puzzle when its board and
// clue numbers fit the screen at no readable size.
bool levelDocument(const PlannedLevel& level, std::string& document, std::string& error);
std::string packsDescriptionDocument(const std::vector<PackPlan>& packs);
std::string templatePlayerDocument(const std::vector<PackPlan>& packs);

}  // namespace bake
