// The temporary resources folder and user folder of the store and
// configuration tests.
#include "tests/engine/player/store/temporary_resources.h"

#include <cstdlib>
#include <fstream>

#include "engine/runtime/tc_file_system.h"

namespace TAV::testing {

namespace fs = std::filesystem;

namespace {

// The environment variable is redirected for each test, so the code under test writes user data
// inside the temporary folder.
constexpr const char* kDataHomeVariable = "XDG_DATA_HOME";

}  // namespace

// The previous global repository and the previous XDG_DATA_HOME value are saved before being
// replaced, so TearDown can put them back. The old value is saved only when the variable was set.
void TemporaryResources::SetUp() {
    folder_ = std::make_unique<TemporaryFolder>("pc_store_");
    start_ = folder_->path();
    TC_FILE_SYSTEM::createAt(start_.string());
    previousRepository_ = tcREPOSITORY;
    tcREPOSITORY = &repository;
    if (const char* dataHome = std::getenv(kDataHomeVariable)) {
        previousDataHome_ = dataHome;
    }
    ::setenv(kDataHomeVariable, userData().c_str(), 1);
}

// The global state is restored in the reverse order of SetUp. A variable that had no earlier value
// is unset rather than set to empty. The repository is cleared and the file system destroyed
// before the folder under them is removed.
void TemporaryResources::TearDown() {
    if (previousDataHome_) {
        ::setenv(kDataHomeVariable, previousDataHome_->c_str(), 1);
    } else {
        ::unsetenv(kDataHomeVariable);
    }
    repository.clear();
    tcREPOSITORY = previousRepository_;
    TC_FILE_SYSTEM::destroy();
    folder_.reset();
}

// Binary mode writes the text bytes as given, with no newline translation on any platform.
void TemporaryResources::writeResource(const std::string& relativePath, const std::string& text) const {
    const fs::path file = resources() / relativePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void TemporaryResources::loadRepository(const std::string& path) {
    // The main repository answers 0 when it lists no file; that is allowed.
    ASSERT_NE(repository.loadRepository(path.c_str()), -1) << "cannot load repository \"" << path << "\"";
}

}  // namespace TAV::testing
