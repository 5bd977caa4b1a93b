// The resource tests' temporary resources directory and fake handlers.
#include "tests/engine/resources/resource_fixture.h"

#include <fstream>

#include <pugixml.hpp>

#include "engine/runtime/tc_file_system.h"
#include "engine/runtime/zip_archive.h"

namespace TAV::testing {

namespace fs = std::filesystem;

// Copies the first record.size bytes of the record's data. Bytes starting with "bad" are refused,
// giving the default object or null without counting. Only successful creations increment created.
// The returned object is heap-owned and freed through destroy.
void* FakeHandler::create(ResourceRecord& record, bool preloaded) {
    std::string bytes(record.data.begin(), record.data.begin() + record.size);
    if (!bytes.empty() && bytes.back() == '\0') {
        bytes.pop_back();  // a folder read counts a terminating zero
    }
    if (bytes.rfind("bad", 0) == 0) {
        return hasDefault_ ? defaultObject() : nullptr;
    }
    ++created;
    // Sounds keep their bytes: take them, as the real sound handler must.
    record.data.clear();
    return new FakeObject{bytes, preloaded};
}

// Counts every call before deleting, which is what the tests compare against created.
void FakeHandler::destroy(void* object) {
    ++destroyed;
    delete static_cast<FakeObject*>(object);
}

// default_ is a member, so the default has the same address on every call; the sounds handler has
// none.
void* FakeHandler::defaultObject() const {
    return hasDefault_ ? &default_ : nullptr;
}

// Each test gets a fresh temporary folder with the file system built over it. The fixture's
// repository replaces the global tcREPOSITORY until TearDown. Handlers are installed only for
// textures and sounds.
void ResourceTest::SetUp() {
    folder_ = std::make_unique<TemporaryFolder>("pc_resources_");
    ASSERT_FALSE(folder_->path().empty());
    TC_FILE_SYSTEM::createAt(folder_->path().string());
    previousRepository_ = tcREPOSITORY;
    tcREPOSITORY = &repository;
    repository.setKindHandler(ResourceKind::Texture, &textures);
    repository.setKindHandler(ResourceKind::Sound, &sounds);
}

// The repository is cleared first, while its handlers and the file system still exist. The global
// is restored next, then the file system and the folder are removed.
void ResourceTest::TearDown() {
    repository.clear();
    tcREPOSITORY = previousRepository_;
    TC_FILE_SYSTEM::destroy();
    folder_.reset();
}

void ResourceTest::writeFile(const std::string& relativePath, const std::string& text) const {
    const fs::path file = resources() / relativePath;
    fs::create_directories(file.parent_path());
    // Binary mode writes the text byte for byte and overwrites any earlier content.
    std::ofstream(file, std::ios::binary) << text;
}

void ResourceTest::makeFolder(const std::string& relativePath) const {
    fs::create_directories(resources() / relativePath);
}

void ResourceTest::packFolder(const std::string& folder, const std::string& archive,
                              const std::string& password) const {
    std::string error;
    fs::create_directories((resources() / archive).parent_path());
    // An ASSERT failure here returns from this helper only; the calling test carries on.
    ASSERT_EQ(writeZipArchive((resources() / folder).string(), (resources() / archive).string(), password, "", error),
              kZipOk)
        << error;
    // Removing the source leaves only the archive, so loads cannot fall back to the folder.
    fs::remove_all(resources() / folder);
}

// Returns "(null)" rather than failing, so comparisons stay readable when no document comes back.
std::string ResourceTest::rootName(pugi::xml_document* document) {
    return document != nullptr ? document->document_element().name() : "(null)";
}

}  // namespace TAV::testing
