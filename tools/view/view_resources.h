// Where picture-cross-view finds its data: the display environment, the
// engine's file system over the chosen Resources folder, and a repository
// holding every folder and zip archive in it.
#pragma once

#include <filesystem>
#include <string>

#include "engine/resources/tc_repository.h"

namespace view {

// Without a DISPLAY, SDL draws through its offscreen driver, which needs a
// runtime folder.
void prepareDisplayEnvironment();

// The file system's start directory for a Resources folder. A folder not
// named "Resources" is reached through a temporary start directory holding
// a link of that name, removed again by the destructor.
class ResourceRoot {
public:
    ResourceRoot() = default;
    ~ResourceRoot();
    ResourceRoot(const ResourceRoot&) = delete;
    ResourceRoot& operator=(const ResourceRoot&) = delete;

    // Empty `resources`: the Resources folder beside the program. Builds the
    // engine's file system over it; an empty result is success, else the
    // complaint.
    std::string open(const std::string& resources);

private:
    std::filesystem::path temporaryStart_;
};

// Loads the main repository and every folder and zip archive below it.
// Returns how many repositories were loaded.
int loadEveryRepository(TAV::TC_REPOSITORY& repository, const std::string& password);

}  // namespace view
