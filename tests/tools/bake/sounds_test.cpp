// Every sound of the catalogue decodes completely as Ogg Vorbis; music pieces
// last one to two minutes and effects only moments.
#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tests/tools/bake/baked_content.h"

namespace game::testing {
namespace {

// Decodes each sound listed in the baked sound catalogue from memory with libvorbisfile and checks
// its length by group. MemoryStream and readMemory feed ov_open_callbacks from a byte vector with
// no seek callback, so the stream is read forward only. decodedSeconds counts 16-bit frames to the
// end and divides them by the sample rate. The limits are in seconds: music from kShortestMusic to
// kLongestMusic, and any other group at most kLongestEffect.
constexpr double kShortestMusic = 60.0;
constexpr double kLongestMusic = 120.0;
constexpr double kLongestEffect = 3.0;

struct MemoryStream {
    const std::vector<uint8_t>* bytes;
    size_t position = 0;
};

size_t readMemory(void* out, size_t size, size_t count, void* source) {
    auto* stream = static_cast<MemoryStream*>(source);
    // At most what remains is copied: asking for 4096 bytes with 1000 left copies 1000. At the end
    // nothing is copied and 0 is returned, which vorbisfile reads as end of stream.
    const size_t wanted = std::min(size * count, stream->bytes->size() - stream->position);
    std::memcpy(out, stream->bytes->data() + stream->position, wanted);
    stream->position += wanted;
    return size == 0 ? 0 : wanted / size;
}

// Seconds of sound, or a negative number when the stream does not decode to its end.
double decodedSeconds(const std::vector<uint8_t>& bytes) {
    MemoryStream stream{&bytes};
    OggVorbis_File file;
    // With no seek callback vorbisfile treats the source as unseekable, and with no close callback
    // it never tries to release the caller's bytes.
    const ov_callbacks callbacks{readMemory, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0)
        return -1.0;
    // Passing -1 asks for the info of the current logical bitstream.
    const long rate = ov_info(&file, -1)->rate;
    const int channels = ov_info(&file, -1)->channels;
    std::vector<char> buffer(1 << 16);
    long frames = 0;
    int section = 0;
    long got = 0;
    // The arguments ask for little-endian (0), 16-bit (2), signed (1) samples. Each byte count is
    // divided by 2 × channels to give frames, e.g. 4096 bytes of stereo are 1024 frames.
    while ((got = ov_read(&file, buffer.data(), static_cast<int>(buffer.size()), 0, 2, 1, &section)) > 0) {
        frames += got / (2 * channels);
    }
    ov_clear(&file);
    // A negative result from the last ov_read is a decode error, and it makes the whole answer -1.
    // A result of 0 means the stream was decoded to its end.
    return got < 0 ? -1.0 : static_cast<double>(frames) / rate;
}

TEST(SoundsTest, EveryCatalogueSoundDecodes) {
    const auto files = bakedFiles(bakedResources());
    pugi::xml_document catalogue;
    const std::vector<uint8_t>& text = files.at("data/share/main/other/sound.xml");
    ASSERT_TRUE(catalogue.load_buffer(text.data(), text.size()));
    int sounds = 0;
    for (pugi::xml_node group : catalogue.child("sound").children()) {
        // Only the group named "music" is held to the one-to-two-minute window; every other group
        // is held to the effect limit.
        const bool music = std::string(group.attribute("name").value()) == "music";
        for (pugi::xml_node sound : group.children()) {
            std::string path = sound.attribute("path").value();
            // Every space becomes a slash to form the tree key, e.g. "a b.ogg" becomes "a/b.ogg".
            std::replace(path.begin(), path.end(), ' ', '/');
            ASSERT_TRUE(files.contains(path)) << path;
            const double seconds = decodedSeconds(files.at(path));
            EXPECT_GT(seconds, 0.0) << path;
            EXPECT_LE(seconds, music ? kLongestMusic : kLongestEffect) << path;
            if (music) {
                EXPECT_GE(seconds, kShortestMusic) << path;
            }
            ++sounds;
        }
    }
    EXPECT_GT(sounds, 0);
}

TEST(SoundsTest, CatalogueHasTheSoundsTheGamePlays) {
    pugi::xml_document catalogue;
    ASSERT_TRUE(catalogue.load_string(bakedDescriptions().at("data/share/main/other/sound.xml").c_str()));
    // When no child matches, find_child_by_attribute returns an empty node, and lookups on an
    // empty node give empty nodes too. Each name then simply fails its check.
    const pugi::xml_node effects = catalogue.child("sound").find_child_by_attribute("name", "sounds");
    for (const char* name : {"fulltileclick", "emptytileclick", "errorclick", "levelwin", "levelloose", "levelshow"}) {
        EXPECT_TRUE(effects.find_child_by_attribute("name", name)) << name;
    }
    // At least two music pieces must be listed in the "music" group.
    EXPECT_GE(std::distance(catalogue.child("sound").find_child_by_attribute("name", "music").children().begin(),
                            catalogue.child("sound").find_child_by_attribute("name", "music").children().end()),
              2);
}

}  // namespace
}  // namespace game::testing
