// The fuzz targets' scratch folders and per-input repository.
#include "tests/fuzz/fuzz_resources.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/runtime/tc_file_system.h"
#include "tests/support/temporary_folder.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// Gives each fuzz input a fresh resources folder and repository inside one scratch folder shared
// by the whole process. startFolder() builds that folder on first call, creating the engine file
// system there and pointing XDG_DATA_HOME at its user data subfolder; later calls return the same
// path. InputResources empties both folders and installs its repository as the global one until it
// is destroyed. write() puts files where a resource name points and remembers their folders so
// load() can open them.
constexpr const char* kUserDataFolder = "user_data";

// The start folder of the fuzz process with its file system: made on first
// use, removed when the process exits.
class ScratchFolder {
public:
    ScratchFolder() : folder_("pc-fuzz-") {
        // The file system changes into its resources folder; libFuzzer still
        // reads and writes its corpus by paths relative to where it started.
        std::error_code ec;
        const fs::path launchDirectory = fs::current_path(ec);
        TAV::TC_FILE_SYSTEM::createAt(folder_.path().string());
        fs::current_path(launchDirectory, ec);
        ::setenv("XDG_DATA_HOME", (folder_.path() / kUserDataFolder).c_str(), 1);
    }

    const fs::path& path() const { return folder_.path(); }

private:
    TAV::testing::TemporaryFolder folder_;
};

const fs::path& startFolder() {
    static const ScratchFolder scratch;
    return scratch.path();
}

void emptyFolder(const fs::path& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
}

}  // namespace

bool selectReader(const uint8_t* data, size_t size, int readerCount, SelectedInput& selected) {
    if (size == 0) {
        return false;
    }
    // The first byte modulo the count picks the reader, so byte 23 with 10 readers gives choice 3;
    // the other size-1 bytes, possibly none, go to that reader.
    selected.choice = data[0] % readerCount;
    selected.bytes = std::string_view(reinterpret_cast<const char*>(data + 1), size - 1);
    return true;
}

fs::path userDataFolder() {
    return startFolder() / kUserDataFolder;
}

InputResources::InputResources() {
    emptyFolder(userDataFolder());
    emptyFolder(TAV::tcFILE_SYSTEM->resourcesDir());
    // The replaced repository is kept so the destructor can reinstate it after clearing this one.
    previous_ = TAV::tcREPOSITORY;
    TAV::tcREPOSITORY = &repository;
}

InputResources::~InputResources() {
    repository.clear();
    TAV::tcREPOSITORY = previous_;
}

void InputResources::write(std::string_view resourceName, std::string_view bytes) {
    // Only the first blank splits, so "data/share/main/other scenes.xml" becomes scenes.xml under
    // data/share/main/other, and a name with no blank lands directly in the resources folder.
    const size_t blank = resourceName.find(' ');
    const std::string folder = blank == std::string_view::npos ? "" : std::string(resourceName.substr(0, blank));
    const std::string_view file = blank == std::string_view::npos ? resourceName : resourceName.substr(blank + 1);
    const fs::path target = fs::path(TAV::tcFILE_SYSTEM->resourcesDir()) / folder / file;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    std::ofstream(target, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!folder.empty()) {
        folders_.insert(folder);
    }
}

// The main repository is loaded first, then each written folder once, in sorted order because
// folders_ is a set.
void InputResources::load() {
    repository.loadRepository("");
    for (const std::string& folder : folders_) {
        repository.loadRepository(folder.c_str());
    }
}

void InputResources::loadOne(std::string_view resourceName, std::string_view bytes) {
    write(resourceName, bytes);
    load();
}

}  // namespace fuzz
