// What the content tests share: the baked Resources tree, its archive
// repositories, and reading every description in it (plain or archived).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/resources/tc_repository.h"

namespace game::testing {

// The repositories the game opens as password-protected archives.
const std::vector<std::string>& archiveRepositories();

std::filesystem::path bakedResources();

// Every file of the tree by its path relative to Resources; an archive's
// entries appear as "ARCHIVE/ENTRY", read with the archive password.
std::map<std::string, std::vector<uint8_t>> bakedFiles(const std::filesystem::path& resources);

// The start-up order of the game's repositories: main, "data", the archives
// (with the archive password), the resource list, English. Needs the file
// system created over the baked tree's parent; fails the calling test.
void loadRepositoriesLikeTheGame(TAV::TC_REPOSITORY& repository);

// The same, only the ".xml" files, as text.
std::map<std::string, std::string> bakedDescriptions();

}  // namespace game::testing
