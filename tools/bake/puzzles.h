// The bake's puzzle step: every puzzle source under assets/puzzles becomes a
// level file, and the pack descriptions and the template profile are written
// to match. Fails, naming the file, on a puzzle that is not unique, has
// ragged rows or a title key the strings do not define.
#pragma once

#include <filesystem>
#include <string>

#include "tools/bake/resource_tree.h"

namespace bake {

bool bakePuzzles(ResourceTree& tree, const std::filesystem::path& assets, std::string& error);

}  // namespace bake
