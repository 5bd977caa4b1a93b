// Sound effects and music: synthesised, encoded through the cache (music in
// parallel, it is the slow part) and listed in "sound.xml".
#include "tools/bake/sounds.h"

#include <vorbis/codec.h>

#include <future>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "tools/bake/content_hash.h"
#include "tools/bake/music.h"
#include "tools/bake/sound_effects.h"
#include "tools/bake/vorbis_encode.h"

namespace bake {

namespace {

// Both the catalogue paths and the tree paths are built from these, so the catalogue and the files
// name the same repositories.
constexpr const char* kEffectRepository = "data/share/sound";
constexpr const char* kMusicRepository = "data/share/music";
constexpr const char* kCatalogue = "data/share/main/other/sound.xml";
// Effects are mono and music stereo; buffers are interleaved to this count before both hashing and
// encoding.
constexpr int kEffectChannels = 1;
constexpr int kMusicChannels = 2;
constexpr float kEffectQuality = 0.5f;
constexpr float kMusicQuality = 0.2f;

struct EncodedSound {
    std::string name;
    std::vector<uint8_t> ogg;
};

// The key hashes the interleaved samples, then folds in channel count, sample rate, quality and
// the Vorbis library's version string, so changing any of them forces a fresh encode instead of
// reusing stale bytes.
EncodedSound encodeCached(BakeCache& cache, const std::string& name, const AudioBuffer& buffer, int channels,
                          float quality) {
    const std::vector<float> samples = buffer.interleaved(channels);
    uint64_t key = hashBytes({reinterpret_cast<const uint8_t*>(samples.data()), samples.size() * sizeof(float)});
    key = hashText(std::to_string(channels) + "/" + std::to_string(buffer.sampleRate()) + "/" +
                       std::to_string(quality) + "/" + vorbis_version_string(),
                   key);
    // The lambda captures by reference and runs only on a cache miss, during this call, while
    // `samples` is still alive.
    return {name, cache.get(key, [&] { return encodeVorbis(samples, channels, buffer.sampleRate(), quality); })};
}

void addGroup(pugi::xml_node root, const char* group, const char* repository, const std::vector<EncodedSound>& sounds,
              bool preloaded) {
    pugi::xml_node node = root.append_child("group");
    node.append_attribute("name") = group;
    for (const EncodedSound& sound : sounds) {
        pugi::xml_node item = node.append_child("item");
        item.append_attribute("name") = sound.name.c_str();
        // The catalogue separates repository and file name with a space: "data/share/sound
        // click.ogg".
        item.append_attribute("path") = (std::string(repository) + " " + sound.name + ".ogg").c_str();
        // "streamed" set means decoded whole at load: right for short effects.
        item.append_attribute("streamed") = preloaded ? "true" : "false";
        // Preloaded effects get one buffer, streamed music two.
        item.append_attribute("cnt_buffers") = preloaded ? 1 : 2;
        item.append_attribute("looped") = "false";
    }
}

std::string catalogueText(const std::vector<EncodedSound>& music, const std::vector<EncodedSound>& effects) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("sound");
    addGroup(root, "music", kMusicRepository, music, false);
    addGroup(root, "sounds", kEffectRepository, effects, true);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

bool addSounds(ResourceTree& tree, const char* repository, const std::vector<EncodedSound>& sounds,
               std::string& error) {
    for (const EncodedSound& sound : sounds) {
        // An empty result is how encodeVorbis reports refused settings; the bake stops naming that
        // sound.
        if (sound.ogg.empty()) {
            error = "the encoder refused " + sound.name;
            return false;
        }
        tree.add(std::string(repository) + "/" + sound.name + ".ogg", sound.ogg);
    }
    return true;
}

}  // namespace

bool bakeSounds(ResourceTree& tree, BakeCache& cache, std::string& error) {
    std::vector<std::future<EncodedSound>> pieces;
    for (int index = 0; index < musicPieceCount(); ++index) {
        // Each piece is composed and encoded on its own thread; the index is copied and the cache
        // shared, so cache.get is called from several threads at once.
        pieces.push_back(std::async(std::launch::async, [&cache, index] {
            const MusicPiece piece = composeMusicPiece(index);
            return encodeCached(cache, piece.name, piece.buffer, kMusicChannels, kMusicQuality);
        }));
    }
    std::vector<EncodedSound> effects;
    // Effects are encoded on this thread while the music tasks run.
    for (const SoundEffect& effect : makeSoundEffects()) {
        effects.push_back(encodeCached(cache, effect.name, effect.buffer, kEffectChannels, kEffectQuality));
    }
    std::vector<EncodedSound> music;
    // get() waits in piece order, so the music list and the catalogue keep index order however the
    // threads finish.
    for (std::future<EncodedSound>& piece : pieces) {
        music.push_back(piece.get());
    }
    tree.addText(kCatalogue, catalogueText(music, effects));
    // Short-circuits: music files are not added if an effect was refused, though the catalogue is
    // already in the tree.
    return addSounds(tree, kEffectRepository, effects, error) && addSounds(tree, kMusicRepository, music, error);
}

}  // namespace bake
