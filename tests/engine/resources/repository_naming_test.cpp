// The naming rule: which record a resource name finds.
#include <gtest/gtest.h>

#include "tests/engine/resources/resource_fixture.h"

namespace TAV::testing {
namespace {

// Repositories load in this order: main, then data, then data/share/main/other. An unqualified
// name resolves to the first loaded repository that has it, so data's sound.xml wins over the
// deeper copy. Some main-folder names contain blanks to exercise splitting at the space.
class RepositoryNamingTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        writeFile("main.xml", "<main/>");
        writeFile("loose name.xml", "<loose/>");
        writeFile("a b c.xml", "<blanks/>");
        writeFile("data/sound.xml", "<data/>");
        writeFile("data/only_data.xml", "<only/>");
        writeFile("data/share/main/other/sound.xml", "<other/>");
        ASSERT_EQ(repository.loadRepository(""), 1);
        ASSERT_EQ(repository.loadRepository("data"), 1);
        ASSERT_EQ(repository.loadRepository("data/share/main/other"), 1);
    }
};

struct NamingCase {
    const char* name;
    const char* expectedPath;  // null: nothing found
    const char* expectedRecord;
};

// Cases are traced against the fixture's files. A prefix naming a loaded repository searches only
// that repository, so only_data.xml is not found through the deeper one. "loose" names no
// repository, and "loose name.xml" is found whole in main. Matching is case-sensitive. Doubled or
// leading blanks, an empty name, and "a b c.xml" find nothing, though the last exists in main.
TEST_F(RepositoryNamingTest, NamesFindTheirRecords) {
    const NamingCase cases[] = {
        {"main.xml", "", "main.xml"},
        {"sound.xml", "data", "sound.xml"},  // first in load order
        {"data/share/main/other sound.xml", "data/share/main/other", "sound.xml"},
        {"data sound.xml", "data", "sound.xml"},
        {"only_data.xml", "data", "only_data.xml"},
        // The repository is loaded: no falling back to the others.
        {"data/share/main/other only_data.xml", nullptr, nullptr},
        // No repository "loose": the whole name is looked up.
        {"loose name.xml", "", "loose name.xml"},
        {"missing/repository only_data.xml", nullptr, nullptr},
        {"a b c.xml", nullptr, nullptr},
        {"data  sound.xml", nullptr, nullptr},
        {"Sound.xml", nullptr, nullptr},
        {"Data sound.xml", nullptr, nullptr},
        {"", nullptr, nullptr},
        {" sound.xml", nullptr, nullptr},
    };
    for (const NamingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ResourceRecord* record = repository.findRecord(c.name);
        if (c.expectedPath == nullptr) {
            EXPECT_EQ(record, nullptr);
            continue;
        }
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->path, c.expectedPath);
        EXPECT_EQ(record->name, c.expectedRecord);
    }
}

TEST_F(RepositoryNamingTest, QualifiedNameReadsFromItsOwnRepository) {
    // The qualified name reads the deeper copy; the bare name reads data's.
    EXPECT_EQ(rootName(repository.getXmlDocument("data/share/main/other sound.xml")), "other");
    EXPECT_EQ(rootName(repository.getXmlDocument("sound.xml")), "data");
}

TEST_F(RepositoryNamingTest, FindByObjectComparesTheLoadedObject) {
    pugi::xml_document* document = repository.getXmlDocument("data/share/main/other sound.xml");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(repository.findRecordByObject(document), repository.findRecord("data/share/main/other sound.xml"));
    // Unloaded records hold null; null must not find one of them.
    EXPECT_EQ(repository.findRecordByObject(nullptr), nullptr);
    // A pointer that no record ever loaded finds nothing.
    int unrelated = 0;
    EXPECT_EQ(repository.findRecordByObject(&unrelated), nullptr);
}

}  // namespace
}  // namespace TAV::testing
