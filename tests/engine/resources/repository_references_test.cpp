// Getting objects by kind, reference counting and the collection pass.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/runtime/hooks.h"
#include "tests/engine/resources/resource_fixture.h"

namespace TAV::testing {
namespace {

// Each kind has one good and one bad file. "bad" at the start makes FakeHandler refuse the bytes,
// and broken.xml is malformed XML. Records are listed at load time, but nothing is read until
// requested.
class RepositoryReferencesTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        writeFile("data/page.xml", "<page/>");
        writeFile("data/broken.xml", "<page><unclosed></page>");
        writeFile("data/picture.png", "picture bytes");
        writeFile("data/garbage.png", "bad picture");
        writeFile("data/tune.ogg", "tune bytes");
        writeFile("data/noise.ogg", "bad tune");
        ASSERT_EQ(repository.loadRepository("data"), 1);
    }
    // Dereferences without a check, so it is only for names the SetUp load listed.
    const ResourceRecord& record(const char* name) { return *repository.findRecord(name); }
};

// Trace: two requests share one document, so references is 2 and the raw bytes are freed. The
// first release leaves 1 and returns false, so collect frees nothing. The second release returns
// true and marks the record releasable (count 1). Collect then frees it, clears loaded and resets
// kind to None. A second collect finds nothing, and the next request parses the file again.
TEST_F(RepositoryReferencesTest, DocumentIsSharedUntilItsLastReleaseAndACollection) {
    pugi::xml_document* first = repository.getXmlDocument("page.xml");
    pugi::xml_document* second = repository.getXmlDocument("page.xml");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(record("page.xml").references, 2);
    EXPECT_TRUE(record("page.xml").data.empty());  // raw bytes freed once parsed

    EXPECT_FALSE(repository.releaseObject(first));
    EXPECT_EQ(repository.collect(), 0);
    EXPECT_TRUE(record("page.xml").loaded);

    EXPECT_TRUE(repository.releaseObject(first));
    EXPECT_EQ(repository.releasableCount(), 1);
    EXPECT_EQ(repository.collect(), 1);
    EXPECT_EQ(repository.releasableCount(), 0);
    EXPECT_FALSE(record("page.xml").loaded);
    EXPECT_EQ(record("page.xml").kind, ResourceKind::None);
    EXPECT_EQ(repository.collect(), 0);

    EXPECT_EQ(rootName(repository.getXmlDocument("page.xml")), "page");  // loads again
}

TEST_F(RepositoryReferencesTest, TextureIsSharedUntilItsLastReleaseAndACollection) {
    TC_TEXTURE* first = repository.getTexture("picture.png");
    TC_TEXTURE* second = repository.getTexture("picture.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // The second request reuses the object, so the handler's create runs only once.
    EXPECT_EQ(textures.created, 1);
    EXPECT_EQ(reinterpret_cast<FakeObject*>(first)->bytes, "picture bytes");

    // Textures follow the same rule: only the release that reaches zero lets collect destroy the
    // object through the handler.
    repository.releaseObject(first);
    EXPECT_EQ(repository.collect(), 0);
    EXPECT_EQ(record("picture.png").references, 1);
    repository.releaseObject(first);
    EXPECT_EQ(repository.collect(), 1);
    EXPECT_EQ(textures.destroyed, 1);
}

// A parse failure resets the record completely: unloaded, kind None, bytes dropped. The error
// names the file. The next request reads the file again, so the mended content loads.
TEST_F(RepositoryReferencesTest, UnparsableDocumentLeavesTheRecordUnloadedAndRetries) {
    EXPECT_EQ(repository.getXmlDocument("broken.xml"), nullptr);
    EXPECT_FALSE(record("broken.xml").loaded);
    EXPECT_EQ(record("broken.xml").kind, ResourceKind::None);
    EXPECT_TRUE(record("broken.xml").data.empty());
    EXPECT_NE(lastError.find("broken.xml"), std::string::npos) << lastError;

    writeFile("data/broken.xml", "<mended/>");
    EXPECT_EQ(rootName(repository.getXmlDocument("broken.xml")), "mended");
}

// The file disappears after listing. The record survives, the document request gives null, and the
// texture request gives the default without counting a reference.
TEST_F(RepositoryReferencesTest, UnreadableFileFailsTheRequestAndKeepsTheRecord) {
    std::filesystem::remove(resources() / "data/page.xml");
    EXPECT_EQ(repository.getXmlDocument("page.xml"), nullptr);
    EXPECT_FALSE(record("page.xml").loaded);
    EXPECT_EQ(repository.getTexture("page.xml"), repository.defaultTexture());
    EXPECT_EQ(record("page.xml").references, 0);
}

TEST_F(RepositoryReferencesTest, MissingNamesGiveNullOrTheDefaultTexture) {
    EXPECT_EQ(repository.getXmlDocument("nothing.xml"), nullptr);
    EXPECT_EQ(repository.getTexture("nothing.png"), repository.defaultTexture());
    EXPECT_NE(repository.defaultTexture(), nullptr);
}

// writeCount counts writes to lastError. The quoted name appears in the message, a repeat of the
// same missing name writes nothing new, and a different missing name is reported again.
TEST_F(RepositoryReferencesTest, MissingPictureIsWarnedOncePerName) {
    const uint64_t before = lastError.writeCount();
    repository.getTexture("data/share nothing.png");
    EXPECT_TRUE(lastError.startsWith("Repository: ")) << lastError;
    EXPECT_NE(lastError.find("\"data/share nothing.png\""), std::string::npos) << lastError;
    repository.getTexture("data/share nothing.png");
    EXPECT_EQ(lastError.writeCount(), before + 1) << "asked again every frame, warned once";
    repository.getTexture("other.png");
    EXPECT_NE(lastError.find("other.png"), std::string::npos) << lastError;
}

// With no handlers, texture requests give null even for missing names, since there is no default
// to fall back on. Sound requests also give null, and the record stays unloaded. A handler cannot
// be installed for the XML kind.
TEST_F(RepositoryReferencesTest, WithoutHandlersTexturesAndSoundsAreNull) {
    repository.setKindHandler(ResourceKind::Texture, nullptr);
    repository.setKindHandler(ResourceKind::Sound, nullptr);
    EXPECT_EQ(repository.getTexture("picture.png"), nullptr);
    EXPECT_EQ(repository.getTexture("nothing.png"), nullptr);
    EXPECT_EQ(repository.getSound(*repository.findRecord("tune.ogg"), true), nullptr);
    EXPECT_FALSE(record("picture.png").loaded);
    EXPECT_FALSE(repository.setKindHandler(ResourceKind::XmlDocument, &textures));
}

// The fake hands back its own default object. The record still becomes a Texture, and collect
// counts it, but the handler's destroy is never called for the default.
TEST_F(RepositoryReferencesTest, UndecodableImageBecomesTheDefaultTextureAndIsNeverFreed) {
    EXPECT_EQ(repository.getTexture("garbage.png"), repository.defaultTexture());
    EXPECT_EQ(record("garbage.png").kind, ResourceKind::Texture);
    repository.release(*repository.findRecord("garbage.png"));
    EXPECT_EQ(repository.collect(), 1);
    EXPECT_EQ(textures.destroyed, 0);
}

// The preloaded flag reaches the handler, and repeated requests return the same object. The sound
// takes no reference itself, so with 0 references the next collect destroys it at once.
TEST_F(RepositoryReferencesTest, SoundKeepsItsBytesAndLeavesTheReferenceToTheCaller) {
    ResourceRecord& tune = *repository.findRecord("tune.ogg");
    TC_SOUND* sound = repository.getSound(tune, true);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(repository.getSound(tune, true), sound);
    const auto* object = reinterpret_cast<FakeObject*>(sound);
    EXPECT_EQ(object->bytes, "tune bytes");
    EXPECT_TRUE(object->preloaded);
    EXPECT_EQ(tune.references, 0);
    EXPECT_EQ(tune.kind, ResourceKind::Sound);

    EXPECT_EQ(repository.collect(), 1);
    EXPECT_EQ(sounds.destroyed, 1);
}

// The sound handler has no default, so a refused decode gives null and leaves the record unloaded
// with its bytes gone.
TEST_F(RepositoryReferencesTest, UndecodableSoundFailsAndStaysUnloaded) {
    ResourceRecord& noise = *repository.findRecord("noise.ogg");
    EXPECT_EQ(repository.getSound(noise, false), nullptr);
    EXPECT_FALSE(noise.loaded);
    EXPECT_TRUE(noise.data.empty());
}

// Once page.xml is loaded as a document, a texture request gets the default and a sound request
// gets null. No handler object is made, and the document stays attached to its record.
TEST_F(RepositoryReferencesTest, ARecordLoadedAsOneKindIsNotReloadedAsAnother) {
    pugi::xml_document* document = repository.getXmlDocument("page.xml");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(repository.getTexture("page.xml"), repository.defaultTexture());
    EXPECT_EQ(repository.getSound(*repository.findRecord("page.xml"), false), nullptr);
    EXPECT_EQ(repository.findRecordByObject(document), repository.findRecord("page.xml"));
    EXPECT_EQ(textures.created + sounds.created, 0);
}

// clear destroys every handler object and parsed document even while still referenced, and drops
// all records and repositories.
TEST_F(RepositoryReferencesTest, ClearFreesEverythingWhateverItsReferences) {
    ASSERT_NE(repository.getTexture("picture.png"), nullptr);
    ASSERT_NE(repository.getSound(*repository.findRecord("tune.ogg"), false), nullptr);
    ASSERT_NE(repository.getXmlDocument("page.xml"), nullptr);
    repository.clear();
    EXPECT_EQ(textures.destroyed, 1);
    EXPECT_EQ(sounds.destroyed, 1);
    EXPECT_EQ(repository.findRecord("page.xml"), nullptr);
    EXPECT_TRUE(repository.namedRepositories().empty());
}

}  // namespace
}  // namespace TAV::testing
