// vorbis_fuzzer: arbitrary bytes loaded as a sound the way the sound
// catalogue loads one: by resource name through the repository into the
// sound manager's Ogg Vorbis decoder, once decoded whole and once streamed
// and started, on OpenAL Soft's null device.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/audio/sound_kind_handler.h"
#include "engine/audio/tc_sound.h"
#include "engine/audio/tc_sound_manager.h"
#include "tests/fuzz/fuzz_resources.h"

namespace {

constexpr const char* kPreloadedSound = "data/share/sound fuzzed.ogg";
constexpr const char* kStreamedSound = "data/share/music fuzzed.ogg";
// Enough pump ticks to refill a streamed sound's buffers once or twice.
constexpr int kPumpTicks = 4;

// Lives until the process ends: libFuzzer never returns to tear it down.
void openSoundManager() {
    static const bool opened = [] {
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        auto* manager = new TAV::TC_SOUND_MANAGER();
        manager->open();
        TAV::tcSOUND_MANAGER = manager;
        return true;
    }();
    (void)opened;
}

void playSound(TAV::TC_REPOSITORY& repository, const char* name, bool preloaded) {
    TAV::ResourceRecord* record = repository.findRecord(name);
    TAV::TC_SOUND* sound = record != nullptr ? repository.getSound(*record, preloaded) : nullptr;
    if (sound == nullptr) {
        return;
    }
    record->references += 1;
    sound->play();
    for (int tick = 0; tick < kPumpTicks; ++tick) {
        TAV::tcSOUND_MANAGER->pump();
    }
    sound->stop();
    repository.release(*record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    openSoundManager();
    fuzz::InputResources resources;
    resources.repository.setKindHandler(TAV::ResourceKind::Sound, TAV::soundKindHandler());
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    resources.write(kPreloadedSound, bytes);
    resources.write(kStreamedSound, bytes);
    resources.load();
    playSound(resources.repository, kPreloadedSound, true);
    playSound(resources.repository, kStreamedSound, false);
    return 0;
}
