// The repository's sound kind: TC_SOUNDs made and destroyed by the sound manager.
#include "engine/audio/sound_kind_handler.h"

#include <utility>

#include "engine/audio/tc_sound_manager.h"

namespace TAV {

void* SoundKindHandler::create(ResourceRecord& record, bool preloaded) {
    if (tcSOUND_MANAGER == nullptr) {
        return nullptr;
    }
    return tcSOUND_MANAGER->createSound(std::move(record.data), preloaded);
}

void SoundKindHandler::destroy(void* object) {
    if (tcSOUND_MANAGER != nullptr) {
        tcSOUND_MANAGER->destroySound(static_cast<TC_SOUND*>(object));
    }
}

SoundKindHandler* soundKindHandler() {
    static SoundKindHandler handler;
    return &handler;
}

}  // namespace TAV
