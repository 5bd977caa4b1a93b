// Loading and unloading repositories: folders, zip archives, the main
// repository, and what loading again does.
#include <gtest/gtest.h>

#include <filesystem>

#include <pugixml.hpp>

#include "engine/runtime/hooks.h"
#include "tests/engine/resources/resource_fixture.h"

namespace TAV::testing {
namespace {

using RepositoryLoadingTest = ResourceTest;

// File-wide count of onError calls, shared by countError and ErrorCounter. Each ErrorCounter
// constructor resets it to zero, so two counters alive at once would share and reset one count.
int errorCalls = 0;
// Ignores its argument and returns the count after incrementing it.
int countError(void*) {
    return ++errorCalls;
}

// Counts onError calls for the life of a test.
class ErrorCounter {
public:
    // Saves whatever onError held before installing callback_, so the destructor can put it back.
    // callback_ is a member, so the pointer stays valid for exactly as long as the counter lives.
    ErrorCounter() : previous_(onError) {
        errorCalls = 0;
        onError = &callback_;
    }
    ~ErrorCounter() { onError = previous_; }

private:
    // Built with countError as its function and the other two fields left null and empty.
    TC_CALLBACK callback_{nullptr, "", &countError};
    TC_CALLBACK* previous_;
};

// Covers four kinds of path: an empty folder, a folder holding only subfolders, a path that does
// not exist, and a plain file that is not a zip. Each returns -1, as does a null path. None of
// them leaves a named repository behind.
TEST_F(RepositoryLoadingTest, PathsThatListNothingFailAndCreateNothing) {
    makeFolder("empty");
    makeFolder("only_folders/sub");
    writeFile("not_a_zip", "plain text");
    for (const char* path : {"empty", "only_folders", "missing", "not_a_zip"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(repository.loadRepository(path), -1);
    }
    EXPECT_EQ(repository.loadRepository(nullptr), -1);
    EXPECT_TRUE(repository.namedRepositories().empty());
}

// The symlink target is relative to Resources/data, so "../../outside" reaches the same folder as
// "../outside" seen from Resources. Leaving through "..", through ".." after a real folder, or
// through a link is refused the same way.
TEST_F(RepositoryLoadingTest, PathsLeavingTheResourcesFolderAreRefused) {
    writeFile("../outside/secret.xml", "<secret/>");
    makeFolder("data");
    std::filesystem::create_directory_symlink("../../outside", resources() / "data/away");
    for (const char* path : {"../outside", "data/../../outside", "data/away"}) {
        SCOPED_TRACE(path);
        // Cleared before each attempt so the prefix check sees only this call's message.
        lastError.clear();
        EXPECT_EQ(repository.loadRepository(path), -1);
        EXPECT_TRUE(lastError.startsWith("Repository: ")) << lastError;
    }
    EXPECT_TRUE(repository.namedRepositories().empty());
}

TEST_F(RepositoryLoadingTest, FolderListsItsFilesButNotItsSubfolders) {
    writeFile("gui/button.xml", "<b/>");
    writeFile("gui/deeper/hidden.xml", "<h/>");
    // Returns 1: only gui/button.xml is listed, because gui/deeper is not descended into.
    ASSERT_EQ(repository.loadRepository("gui"), 1);
    ASSERT_EQ(repository.namedRepositories().size(), 1u);
    const RecordMap& records = repository.namedRepositories()[0].records;
    ASSERT_EQ(records.size(), 1u);
    // A folder record keeps the bare file name and takes the repository name as its path.
    EXPECT_EQ(records.begin()->second.name, "button.xml");
    EXPECT_EQ(records.begin()->second.path, "gui");
}

// packFolder deletes staging, so "pack" exists only as an archive. Resource names are
// "<repository> <entry>" with a single blank. Nested entries keep their folder prefix, unlike
// folder repositories, which skip subfolders.
TEST_F(RepositoryLoadingTest, ArchiveEntriesKeepTheirFullNames) {
    writeFile("staging/level.xml", "<archived/>");
    writeFile("staging/inner/deep.xml", "<deep/>");
    packFolder("staging", "pack");
    ASSERT_EQ(repository.loadRepository("pack"), 1);
    EXPECT_EQ(rootName(repository.getXmlDocument("pack level.xml")), "archived");
    EXPECT_EQ(rootName(repository.getXmlDocument("pack inner/deep.xml")), "deep");
}

// "one/other" is an archive file and "two/other" a real folder. Both end in "other", and each name
// reads from its own kind of source.
TEST_F(RepositoryLoadingTest, ArchiveAndFolderOfTheSameNameReadTheirOwnKind) {
    writeFile("staging/sound.xml", "<archive/>");
    packFolder("staging", "one/other");
    writeFile("two/other/sound.xml", "<folder/>");
    ASSERT_EQ(repository.loadRepository("one/other"), 1);
    ASSERT_EQ(repository.loadRepository("two/other"), 1);
    EXPECT_EQ(rootName(repository.getXmlDocument("one/other sound.xml")), "archive");
    EXPECT_EQ(rootName(repository.getXmlDocument("two/other sound.xml")), "folder");
}

TEST_F(RepositoryLoadingTest, PasswordProtectedArchiveReadsWithItsPassword) {
    writeFile("staging/secret.xml", "<secret/>");
    packFolder("staging", "locked", "Lantern-Moss-test1");
    ASSERT_EQ(repository.loadRepository("locked", "Lantern-Moss-test1"), 1);
    // The password given to loadRepository is stored on each record, so a later read can open the
    // entry.
    EXPECT_EQ(repository.findRecord("locked secret.xml")->password, "Lantern-Moss-test1");
    EXPECT_EQ(rootName(repository.getXmlDocument("locked secret.xml")), "secret");
}

// Loading with a wrong password still lists the entry and returns 1. Only reading the content
// fails: the request gives null and the record stays unloaded.
TEST_F(RepositoryLoadingTest, WrongArchivePasswordFailsTheRequestOnly) {
    writeFile("staging/secret.xml", "<secret/>");
    packFolder("staging", "locked", "Lantern-Moss-test1");
    ASSERT_EQ(repository.loadRepository("locked", "wrong"), 1);
    EXPECT_EQ(repository.getXmlDocument("locked secret.xml"), nullptr);
    EXPECT_FALSE(repository.findRecord("locked secret.xml")->loaded);
}

TEST_F(RepositoryLoadingTest, LoadingAgainWithUnchangedFilesIsAlreadyLoaded) {
    writeFile("data/a.xml", "<a/>");
    ASSERT_EQ(repository.loadRepository("data"), 1);
    // Nothing changed on disk, so the second load adds no second entry and reports
    // kRepositoryAlreadyLoaded.
    EXPECT_EQ(repository.loadRepository("data"), kRepositoryAlreadyLoaded);
    EXPECT_EQ(repository.namedRepositories().size(), 1u);
}

TEST_F(RepositoryLoadingTest, LoadingAgainAddsNewFilesAndKeepsLoadedObjects) {
    writeFile("data/a.xml", "<a/>");
    ASSERT_EQ(repository.loadRepository("data"), 1);
    pugi::xml_document* document = repository.getXmlDocument("data a.xml");
    ASSERT_NE(document, nullptr);
    writeFile("data/b.xml", "<b/>");
    // With two files present the second load reports 1, which matches the one file added since the
    // first load.
    EXPECT_EQ(repository.loadRepository("data"), 1);
    EXPECT_NE(repository.findRecord("data b.xml"), nullptr);
    // The user of a.xml still holds its document: the record must survive.
    const ResourceRecord* record = repository.findRecordByObject(document);
    ASSERT_NE(record, nullptr);
    // The count of 1 comes from the getXmlDocument call above: reloading neither reset nor
    // replaced the record.
    EXPECT_EQ(record->references, 1);
}

TEST_F(RepositoryLoadingTest, MainRepositoryTakesTheFilesOfTheResourcesDirectory) {
    ErrorCounter errors;
    // An empty Resources gives 0, and errorCalls checked at the end shows this raised no onError
    // call.
    EXPECT_EQ(repository.loadRepository(""), 0);  // nothing there yet
    writeFile("game.xml", "<game/>");
    writeFile("data/inside.xml", "<inside/>");
    // Only game.xml counts: data/inside.xml sits in a subfolder and belongs to no main record.
    ASSERT_EQ(repository.loadRepository(""), 1);
    EXPECT_EQ(repository.mainRecords().size(), 1u);
    EXPECT_NE(repository.findRecord("game.xml"), nullptr);
    EXPECT_EQ(errorCalls, 0);
}

// game.xml is already known as a bare name from the data repository. The main repository then
// takes no record for its own game.xml, still returns 1, and reports "Main repository is empty"
// through onError once. The counter starts after the data load, so only this error is counted.
TEST_F(RepositoryLoadingTest, MainRepositoryOfOnlyKnownFilesReportsItIsEmpty) {
    writeFile("data/game.xml", "<data/>");
    ASSERT_EQ(repository.loadRepository("data"), 1);
    writeFile("game.xml", "<main/>");
    ErrorCounter errors;
    EXPECT_EQ(repository.loadRepository(""), 1);
    EXPECT_TRUE(repository.mainRecords().empty());
    EXPECT_EQ(lastError, "Main repository is empty");
    EXPECT_EQ(errorCalls, 1);
}

TEST_F(RepositoryLoadingTest, UnloadingANamedRepositoryWaitsForItsUsers) {
    writeFile("gui/used.xml", "<used/>");
    writeFile("gui/unused.xml", "<unused/>");
    ASSERT_EQ(repository.loadRepository("gui"), 1);
    pugi::xml_document* used = repository.getXmlDocument("gui used.xml");
    ASSERT_NE(used, nullptr);

    // Unloading removes records nobody references at once. used.xml stays findable by name and by
    // object while its document is held.
    EXPECT_TRUE(repository.unloadRepository("gui"));
    EXPECT_EQ(repository.findRecord("gui unused.xml"), nullptr);
    EXPECT_EQ(repository.findRecordByObject(used), repository.findRecord("gui used.xml"));

    repository.releaseObject(used);
    // The last release makes used.xml collectable, and collect frees it and the now-empty
    // repository.
    EXPECT_EQ(repository.collect(), 1);
    EXPECT_TRUE(repository.namedRepositories().empty());
}

TEST_F(RepositoryLoadingTest, UnloadingTheMainRepositoryDeletesItsRecordsAtCollection) {
    writeFile("game.xml", "<game/>");
    ASSERT_EQ(repository.loadRepository(""), 1);
    // The first unload of the main repository returns false and leaves game.xml in place, even
    // though nothing references it. The following collect deletes the record, and only then does
    // unloading "" return true.
    EXPECT_FALSE(repository.unloadRepository(""));
    EXPECT_NE(repository.findRecord("game.xml"), nullptr);
    repository.collect();
    EXPECT_EQ(repository.findRecord("game.xml"), nullptr);
    EXPECT_TRUE(repository.unloadRepository(""));
    // A null name and a name never loaded both report true.
    EXPECT_TRUE(repository.unloadRepository(nullptr));
    EXPECT_TRUE(repository.unloadRepository("never/loaded"));
}

}  // namespace
}  // namespace TAV::testing
