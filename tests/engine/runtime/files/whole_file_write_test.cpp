// Replacing a file whole: what stands at the name decides whether it is
// replaced or refused, a link is replaced and never written through, and a
// write that fails leaves the old file and no temporary behind.
#include "engine/runtime/whole_file_write.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "tests/engine/runtime/files/file_fixtures.h"

namespace TAV::testing {
namespace {

// Each case names a target and a plant function that puts a file, link, pipe or folder at the
// target before the write. targetName defaults to "out.txt" and is used as an absolute path when
// it begins with '/'.
struct TargetCase {
    const char* name;
    WholeFileWrite expected;
    void (*plant)(const fs::path& target, const fs::path& outside);
    const char* targetName = "out.txt";
};

const TargetCase kTargets[] = {
    {"missing folder made", WholeFileWrite::Ok, [](const fs::path&, const fs::path&) {}, "new/folder/out.txt"},
    {"old file replaced", WholeFileWrite::Ok,
     [](const fs::path& target, const fs::path&) { writeFile(target, "older and longer"); }},
    {"link replaced, not followed", WholeFileWrite::Ok,
     [](const fs::path& target, const fs::path& outside) { fs::create_symlink(outside, target); }},
    {"pipe refused", WholeFileWrite::CannotOpen,
     [](const fs::path& target, const fs::path&) { ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0); }},
    {"folder refused", WholeFileWrite::CannotOpen,
     [](const fs::path& target, const fs::path&) { fs::create_directory(target); }},
    {"device refused", WholeFileWrite::CannotOpen, [](const fs::path&, const fs::path&) {}, "/dev/full"},
};

// The directory_iterator order is unspecified, so the names are sorted before they are compared.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WholeFileWrite, WhatStandsAtTheNameDecides) {
    for (const TargetCase& test : kTargets) {
        TempFolder folder;
        const fs::path outside = folder.path() / "outside.txt";
        writeFile(outside, "kept");
        const fs::path target = test.targetName[0] == '/' ? fs::path(test.targetName) : folder.path() / test.targetName;
        test.plant(target, outside);
        // symlink_status looks at the name itself and not at what a link points to, so a refused
        // target can be compared with its state before the write.
        const fs::file_type before = fs::symlink_status(target).type();
        std::string error;
        EXPECT_EQ(writeWholeFile(target.string(), bytesOf("new"), error), test.expected) << test.name << ": " << error;
        if (test.expected == WholeFileWrite::Ok) {
            // After success the name is a regular file, even where a link stood before.
            EXPECT_EQ(fs::symlink_status(target).type(), fs::file_type::regular) << test.name;
            EXPECT_EQ(readFile(target), "new") << test.name;
        } else {
            EXPECT_EQ(fs::symlink_status(target).type(), before) << test.name;
            EXPECT_NE(error.find(target.string()), std::string::npos) << test.name << ": " << error;
        }
        EXPECT_EQ(readFile(outside), "kept") << test.name;
        // Only targets directly in the temporary folder are listed; the nested case and /dev/full
        // are not. The exact list shows that no temporary file was left behind, whether the write
        // was done or refused.
        if (target.parent_path() == folder.path()) {
            EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"out.txt", "outside.txt"})) << test.name;
        }
    }
}

// A soft RLIMIT_FSIZE of 0 makes any write that grows a file fail with EFBIG. SIGXFSZ is ignored
// because its default action would end the test process. Both settings are restored right after
// the call, before any expectation writes output.
TEST(WholeFileWrite, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    TempFolder folder;
    const fs::path target = folder.path() / "out.txt";
    writeFile(target, "old");
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    // Starting from the current limits changes only the soft limit and leaves the hard limit as it
    // was.
    rlimit none = previous;
    none.rlim_cur = 0;  // every write fails with EFBIG, its signal ignored
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &none);
    std::string error;
    const WholeFileWrite result = writeWholeFile(target.string(), bytesOf("new"), error);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, WholeFileWrite::WriteFailed);
    // "File too large" is the strerror text for EFBIG.
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(readFile(target), "old");
    // The old file survives and is the only name in the folder, so the temporary copy was removed.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"out.txt"});
}

}  // namespace
}  // namespace TAV::testing
