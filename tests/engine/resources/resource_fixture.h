// Shared fixture of the resource tests: a file system built over a fresh
// temporary start directory, helpers that write folders and zip archives
// into its "Resources", and fake texture and sound handlers that count what
// the repository asks of them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/resource_kind_handler.h"
#include "engine/resources/tc_repository.h"
#include "tests/support/temporary_folder.h"

namespace TAV::testing {

// Objects the fake handlers make: the bytes they were made from.
struct FakeObject {
    std::string bytes;
    bool preloaded = false;
};

// Bytes starting with "bad" do not decode: a texture then falls back to the
// default object, a sound fails.
class FakeHandler : public ResourceKindHandler {
public:
    explicit FakeHandler(bool hasDefault) : hasDefault_(hasDefault) {}

    void* create(ResourceRecord& record, bool preloaded) override;
    void destroy(void* object) override;
    void* defaultObject() const override;

    int created = 0;
    int destroyed = 0;

private:
    bool hasDefault_;
    mutable FakeObject default_{"default", false};
};

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `text` to Resources/<relativePath>, creating its folders.
    void writeFile(const std::string& relativePath, const std::string& text) const;
    void makeFolder(const std::string& relativePath) const;
    // Packs Resources/<folder> into the archive Resources/<archive>.
    void packFolder(const std::string& folder, const std::string& archive, const std::string& password = "") const;
    // The document's root element name, "(null)" for no document.
    static std::string rootName(pugi::xml_document* document);

    std::filesystem::path resources() const { return folder_->path() / "Resources"; }

    TC_REPOSITORY repository;
    FakeHandler textures{true};
    FakeHandler sounds{false};

private:
    std::unique_ptr<TemporaryFolder> folder_;
    TC_REPOSITORY* previousRepository_ = nullptr;
};

}  // namespace TAV::testing
