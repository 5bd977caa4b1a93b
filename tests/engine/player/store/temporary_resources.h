// Shared fixture of the store and configuration tests: a fresh "Resources"
// folder with a file system and repository over it, the XML written by the
// test, and a private user data folder ($XDG_DATA_HOME) so nothing touches
// the real one.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/tc_repository.h"
#include "tests/support/temporary_folder.h"

namespace TAV::testing {

class TemporaryResources : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes Resources/<relativePath>, creating its folders. Write a
    // repository's files before loading it: loading lists them.
    void writeResource(const std::string& relativePath, const std::string& text) const;
    // Loads a folder of Resources ("" for the files directly in it).
    void loadRepository(const std::string& path);

    std::filesystem::path resources() const { return start_ / "Resources"; }
    std::filesystem::path userData() const { return start_ / "user_data"; }

    TC_REPOSITORY repository;

private:
    std::unique_ptr<TemporaryFolder> folder_;
    std::filesystem::path start_;
    TC_REPOSITORY* previousRepository_ = nullptr;
    std::optional<std::string> previousDataHome_;
};

}  // namespace TAV::testing
