// The sound catalogue over a real repository and sound manager (null
// backend): reading, loading and releasing groups, play, volumes, playlists.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/audio_lock.h"
#include "engine/audio/g_sound_catalogue.h"
#include "engine/audio/sound_kind_handler.h"
#include "engine/audio/tc_sound_manager.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_file_system.h"
#include "tests/engine/audio/tone_cache.h"
#include "tests/support/temporary_folder.h"

namespace TAV::testing {
namespace {

namespace fs = std::filesystem;

// Game time per frame, set into frameDelta; the playlist test turns counted frames into seconds
// with it.
constexpr float kFrameDelta = 1.0f / 60.0f;
// Real time slept before each pump, so the null backend has mixed something and a sound can reach
// its end.
constexpr auto kPumpPeriod = std::chrono::milliseconds(10);
// Bounds the playlist loop to at least 5 s of real sleeping (500 frames of 10 ms), well past three
// short tones.
constexpr int kMaxFrames = 500;

// Each entry tests a rule: "music" lists b before a to show ordering by name, "sounds" names click
// twice so the later entry must win, "missing" points at a file never written, and "empty" has no
// entries at all.
constexpr const char* kCatalogue = R"(<?xml version="1.0"?>
<sound>
  <group name="music">
    <track name="b" path="snd b.ogg" streamed="false" cnt_buffers="2" looped="true"/>
    <track name="a" path="snd a.ogg" streamed="false"/>
    <track name="c" path="snd c.ogg" streamed="false"/>
  </group>
  <group name="sounds">
    <sfx name="click" path="snd first.ogg"/>
    <sfx name="click" path="snd a.ogg" streamed="true"/>
    <sfx name="missing" path="snd nowhere.ogg"/>
  </group>
  <group name="empty"/>
</sound>)";

// A start directory with Resources/snd holding the catalogue and three short
// tones; the repository, its sound handler and the manager installed globally.
class CatalogueTest : public ::testing::Test {
protected:
    // The files are written before the file system and repository exist, so loadRepository("snd")
    // finds all four; a file written later needs another loadRepository, as the refusal test does.
    void SetUp() override {
        frameDelta = kFrameDelta;
        folder_ = std::make_unique<testing::TemporaryFolder>("pc_audio_");
        start_ = folder_->path();
        fs::create_directories(start_ / "Resources" / "snd");
        write("sound.xml", kCatalogue);
        for (const char* name : {"a.ogg", "b.ogg", "c.ogg"}) {
            const auto& tone = testing::shortTone();
            write(name, std::string(tone.begin(), tone.end()));
        }
        TC_FILE_SYSTEM::createAt(start_.string());
        // An ASSERT in SetUp ends the test before its body runs, so no test goes on without a
        // device.
        ASSERT_EQ(manager_.open(), 1);
        tcSOUND_MANAGER = &manager_;
        tcREPOSITORY = &repository_;
        repository_.setKindHandler(ResourceKind::Sound, soundKindHandler());
        ASSERT_EQ(repository_.loadRepository("snd"), 1);
        // The catalogue document comes through the repository, which is why collect() later counts
        // it among the unheld records.
        ASSERT_EQ(catalogue_.readDescription("snd sound.xml"), 1);
    }

    // The repository is cleared while the globals still point at it and the manager, and the leak
    // check runs last, once every sound it held is gone.
    void TearDown() override {
        repository_.clear();
        tcREPOSITORY = nullptr;
        tcSOUND_MANAGER = nullptr;
        TC_FILE_SYSTEM::destroy();
        // The temporary folder is removed only after the file system created over it is destroyed.
        folder_.reset();
        EXPECT_EQ(liveSourceCount(), 0);
    }

    // Binary mode keeps the encoded tone's bytes unchanged; the temporary stream closes and
    // flushes at the end of the statement.
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(start_ / "Resources" / "snd" / name, std::ios::binary) << bytes;
    }

    // Null both for an unknown entry and for a known entry whose sound is not loaded or has been
    // released.
    TC_SOUND* soundOf(std::string_view group, std::string_view name) {
        const SoundEntry* entry = catalogue_.findSound(group, name);
        return entry != nullptr ? entry->sound : nullptr;
    }

    // One frame of the game: the pump thread's tick, then the catalogue's check.
    void frame() {
        std::this_thread::sleep_for(kPumpPeriod);
        manager_.pump();
        catalogue_.update();
    }

    // Members are destroyed in reverse order, so the catalogue goes first and the manager outlives
    // the repository's sounds.
    TC_SOUND_MANAGER manager_;
    TC_REPOSITORY repository_;
    gSoundCatalogue catalogue_;

private:
    std::unique_ptr<testing::TemporaryFolder> folder_;
    fs::path start_;
};

// The sounds map iterates by name, so the file order b, a, c comes back as a, b, c.
TEST_F(CatalogueTest, EntriesAreOrderedByNameAndLaterNamesReplaceEarlierOnes) {
    const SoundGroup* music = catalogue_.findGroup("music");
    ASSERT_NE(music, nullptr);
    std::vector<std::string> names;
    for (const auto& [name, entry] : music->sounds) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    const SoundEntry* b = catalogue_.findSound("music", "b");
    EXPECT_EQ(b->path, "snd b.ogg");
    EXPECT_EQ(b->bufferCount, 2);
    EXPECT_TRUE(b->looped);
    EXPECT_FALSE(b->streamed);
    // A group with no volume in the catalogue gets 1.0.
    EXPECT_EQ(music->volume, 1.0f);

    const SoundEntry* click = catalogue_.findSound("sounds", "click");
    // The second "click" replaced the first whole, path and streamed flag alike.
    EXPECT_EQ(click->path, "snd a.ogg");
    EXPECT_TRUE(click->streamed);

    pugi::xml_document replacement;
    replacement.load_string(R"(<sound><g name="music"><t name="z" path="p"/></g></sound>)");
    // Reading groups again replaces the whole "music" group: "a" is gone and only "z" is left,
    // although these elements are named g and t.
    catalogue_.readGroups(replacement.child("sound"));
    EXPECT_EQ(catalogue_.findSound("music", "a"), nullptr);
    EXPECT_NE(catalogue_.findSound("music", "z"), nullptr);
    EXPECT_EQ(catalogue_.findGroup("absent"), nullptr);
}

// Three refusals: a root other than "sound", XML cut off mid-attribute, and a file the repository
// does not know.
TEST_F(CatalogueTest, DescriptionWithoutSoundElementIsRefused) {
    write("other.xml", "<sounds/>");
    write("broken.xml", "<sound><group name=");
    ASSERT_EQ(repository_.loadRepository("snd"), 1);
    for (const char* name : {"snd other.xml", "snd broken.xml", "snd absent.xml"}) {
        SCOPED_TRACE(name);
        // A fresh catalogue for each name, so no group read in SetUp can hide a failed read.
        gSoundCatalogue catalogue;
        EXPECT_EQ(catalogue.readDescription(name), -1);
        EXPECT_EQ(catalogue.findGroup("music"), nullptr);
    }
}

TEST_F(CatalogueTest, LoadingTakesOneReferenceAndReleasingGivesItBack) {
    ASSERT_EQ(catalogue_.loadGroup("music"), 1);
    // Loading a loaded group again takes no second reference, as the count of 1 below shows.
    ASSERT_EQ(catalogue_.loadGroup("music"), 1);
    ResourceRecord* record = repository_.findRecord("snd b.ogg");
    ASSERT_NE(soundOf("music", "b"), nullptr);
    EXPECT_EQ(record->object, soundOf("music", "b"));
    EXPECT_EQ(record->references, 1);
    // streamed="false" in the catalogue: streamed, not decoded whole.
    EXPECT_FALSE(soundOf("music", "b")->preloaded());
    // One sound per entry of "music": a, b and c.
    EXPECT_EQ(manager_.soundCount(), 3u);

    catalogue_.releaseGroupSounds("music");
    // Releasing drops the reference and clears the entry's sound, after which play() refuses the
    // entry.
    EXPECT_EQ(record->references, 0);
    EXPECT_EQ(soundOf("music", "b"), nullptr);
    EXPECT_EQ(catalogue_.play("music", "b"), -1);
    // The three sounds and the catalogue document nobody holds any more.
    EXPECT_EQ(repository_.collect(), 4);
    EXPECT_EQ(manager_.soundCount(), 0u);
    EXPECT_EQ(catalogue_.loadGroup("absent"), -1);
}

// "click" now names "snd a.ogg", the same file as music's "a", so the repository hands out one
// TC_SOUND and counts two references.
TEST_F(CatalogueTest, SharedFileIsOneSoundWithTwoReferences) {
    ASSERT_EQ(catalogue_.loadGroup("music"), 1);
    ASSERT_EQ(catalogue_.loadGroup("sounds"), 1);
    EXPECT_EQ(soundOf("sounds", "click"), soundOf("music", "a"));
    EXPECT_EQ(repository_.findRecord("snd a.ogg")->references, 2);
    // A missing file leaves its entry without a sound while loadGroup still returns 1; lastError
    // names the path.
    EXPECT_EQ(soundOf("sounds", "missing"), nullptr);
    EXPECT_NE(lastError.find("snd nowhere.ogg"), std::string::npos);
}

TEST_F(CatalogueTest, PlayAppliesTheGroupVolumeOrDoesNothingAtZero) {
    ASSERT_EQ(catalogue_.loadGroup("sounds"), 1);
    // -1 for an entry without a sound, for an unknown entry and for an unknown group.
    EXPECT_EQ(catalogue_.play("sounds", "missing"), -1);
    EXPECT_EQ(catalogue_.play("sounds", "unknown"), -1);
    EXPECT_EQ(catalogue_.play("unknown", "click"), -1);

    // At volume 0, play() still reports success but takes no source.
    catalogue_.setVolume("sounds", 0.0f);
    EXPECT_EQ(catalogue_.play("sounds", "click"), 1);
    EXPECT_FALSE(soundOf("sounds", "click")->hasSource());

    // setVolume takes a percentage: 40 becomes a gain of 0.4 on the played sound.
    catalogue_.setVolume("sounds", 40.0f);
    EXPECT_EQ(catalogue_.play("sounds", "click"), 1);
    EXPECT_TRUE(soundOf("sounds", "click")->isPlaying());
    EXPECT_FLOAT_EQ(soundOf("sounds", "click")->gain(), 0.4f);
}

// The new volume reaches sounds that are already playing, and the group stores it as a fraction
// (50 gives 0.5).
TEST_F(CatalogueTest, SetVolumeReachesPlayingSoundsAtOnce) {
    ASSERT_EQ(catalogue_.loadGroup("music"), 1);
    catalogue_.play("music", "a");
    catalogue_.play("music", "c");
    catalogue_.setVolume("music", 50.0f);
    for (const char* name : {"a", "c"}) {
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(soundOf("music", name)->gain(), 0.5f);
    }
    EXPECT_EQ(catalogue_.findGroup("music")->volume, 0.5f);
}

TEST_F(CatalogueTest, PlaylistPlaysInNameOrderAndWrapsAround) {
    ASSERT_EQ(catalogue_.loadGroup("music"), 1);
    catalogue_.playlistEnabled = true;
    catalogue_.checkInterval = 0.1f;
    // Both playlist settings are made before the start; the first track is "a", the first by name.
    ASSERT_EQ(catalogue_.startPlaylist("music"), 1);

    std::vector<std::string> started{catalogue_.findGroup("music")->current};
    int framesSinceEnd = 0;
    // Stops once four starts are seen, so the wrap from c back to a is included.
    for (int i = 0; i < kMaxFrames && started.size() < 4; ++i) {
        const std::string before = catalogue_.findGroup("music")->current;
        const bool wasPlaying = soundOf("music", before)->isPlaying();
        frame();
        const std::string now = catalogue_.findGroup("music")->current;
        if (now != before) {
            started.push_back(now);
            EXPECT_TRUE(soundOf("music", now)->isPlaying());
            // Within one check interval of game time after the previous ended.
            EXPECT_LE(framesSinceEnd * kFrameDelta, catalogue_.checkInterval + kFrameDelta);
            framesSinceEnd = 0;
        } else if (!wasPlaying) {
            ++framesSinceEnd;
        }
    }
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b", "c", "a"}));
}

TEST_F(CatalogueTest, PlaylistNeedsSoundsAndAVolume) {
    // A group with no entries and an unknown group both refuse to start.
    EXPECT_EQ(catalogue_.startPlaylist("empty"), -1);
    EXPECT_EQ(catalogue_.startPlaylist("unknown"), -1);
    ASSERT_EQ(catalogue_.loadGroup("music"), 1);
    catalogue_.setVolume("music", 0.0f);
    catalogue_.playlistEnabled = true;
    catalogue_.checkInterval = 0.05f;
    ASSERT_EQ(catalogue_.startPlaylist("music"), 1);
    // Twenty frames are 0.33 s of game time, more than six 0.05 s check intervals, yet at volume 0
    // no source is ever taken.
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    EXPECT_EQ(liveSourceCount(), 0);
}

}  // namespace
}  // namespace TAV::testing
