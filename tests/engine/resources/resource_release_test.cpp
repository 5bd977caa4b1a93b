// The engine-made onResourceRelease function.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/resources/resource_release.h"
#include "engine/runtime/tc_callback.h"
#include "tests/engine/resources/resource_fixture.h"

namespace TAV::testing {
namespace {

// garbage.png decodes to the default texture, and the rest load normally.
class ResourceReleaseTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        writeFile("data/page.xml", "<page/>");
        writeFile("data/picture.png", "picture");
        writeFile("data/tune.ogg", "tune");
        writeFile("data/garbage.png", "bad image");
        ASSERT_EQ(repository.loadRepository("data"), 1);
    }
    int references(const char* name) { return repository.findRecord(name)->references; }
};

TEST_F(ResourceReleaseTest, DropsOneReferenceOfTexturesAndDocuments) {
    // The callback wraps releaseResourceObject, so calling it runs the same release path as a
    // direct call.
    TC_CALLBACK* callback = createCallback(&releaseResourceObject);
    TC_TEXTURE* texture = repository.getTexture("picture.png");
    repository.getTexture("picture.png");
    pugi::xml_document* document = repository.getXmlDocument("page.xml");

    // The texture was requested twice, so one release leaves 1. The document's only reference
    // drops to 0, making it the single releasable record. Every call returns 0.
    EXPECT_EQ(callCallback(callback, texture), 0);
    EXPECT_EQ(callCallback(callback, document), 0);
    EXPECT_EQ(references("picture.png"), 1);
    EXPECT_EQ(references("page.xml"), 0);
    EXPECT_EQ(repository.releasableCount(), 1);
    delete callback;
}

// Releasing the default texture does not touch garbage.png's count of 1, and nothing becomes
// releasable.
TEST_F(ResourceReleaseTest, NeverCountsTheDefaultTexture) {
    TC_TEXTURE* fallback = repository.getTexture("garbage.png");
    ASSERT_EQ(fallback, repository.defaultTexture());
    EXPECT_EQ(releaseResourceObject(fallback), 0);
    EXPECT_EQ(references("garbage.png"), 1);
    EXPECT_EQ(repository.releasableCount(), 0);
}

// Sounds are not released by this function, so the count set by hand stays 1. Unknown pointers and
// null return 0 and change nothing.
TEST_F(ResourceReleaseTest, LeavesSoundsAndUnknownObjectsAlone) {
    ResourceRecord& tune = *repository.findRecord("tune.ogg");
    TC_SOUND* sound = repository.getSound(tune, false);
    tune.references = 1;  // the sound catalogue's reference
    EXPECT_EQ(releaseResourceObject(sound), 0);
    EXPECT_EQ(tune.references, 1);

    int unknown = 0;
    EXPECT_EQ(releaseResourceObject(&unknown), 0);
    EXPECT_EQ(releaseResourceObject(nullptr), 0);
    EXPECT_EQ(repository.releasableCount(), 0);
}

TEST_F(ResourceReleaseTest, WithoutARepositoryDoesNothing) {
    TC_REPOSITORY* installed = tcREPOSITORY;
    // With no global repository the call returns 0. The installed pointer is put back so TearDown
    // restores the right state.
    tcREPOSITORY = nullptr;
    int object = 0;
    EXPECT_EQ(releaseResourceObject(&object), 0);
    tcREPOSITORY = installed;
}

}  // namespace
}  // namespace TAV::testing
