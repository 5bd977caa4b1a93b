// FuzzResources: the scratch resources folder every fuzz target writes its
// input into, and a repository over it for one input at a time, so that each
// reader is reached the way the game reaches it: by resource name through
// TC_REPOSITORY. Nothing outlives the input but the folder itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "engine/resources/tc_repository.h"

namespace fuzz {

// The input split into a choice of reader (its first byte) and the bytes that
// reader gets. Seeds of one reader start with that reader's byte.
struct SelectedInput {
    int choice = 0;
    std::string_view bytes;
};

// False for an empty input.
bool selectReader(const uint8_t* data, size_t size, int readerCount, SelectedInput& selected);

// The user data folder ($XDG_DATA_HOME) of the fuzz process, emptied for
// every input like the resources folder.
std::filesystem::path userDataFolder();

class InputResources {
public:
    // Empties the resources and user folders and makes this repository the
    // current one.
    InputResources();
    // Frees everything the input loaded and puts the previous repository back.
    ~InputResources();
    InputResources(const InputResources&) = delete;
    InputResources& operator=(const InputResources&) = delete;

    // Writes the file a resource name ("folder file", or "file" for the main
    // repository) stands for. Write every file before load().
    void write(std::string_view resourceName, std::string_view bytes);
    // Loads the main repository and every folder written to.
    void load();
    // An input of one file: writes it and loads.
    void loadOne(std::string_view resourceName, std::string_view bytes);

    TAV::TC_REPOSITORY repository;

private:
    TAV::TC_REPOSITORY* previous_ = nullptr;
    std::set<std::string> folders_;
};

}  // namespace fuzz
