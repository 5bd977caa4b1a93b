// How the repository makes and frees its sound records: through the sound
// manager current at the time (tcSOUND_MANAGER). Start-up registers it once
// the repository exists:
//   tcREPOSITORY->setKindHandler(ResourceKind::Sound, soundKindHandler());
#pragma once

#include "engine/resources/resource_kind_handler.h"

namespace TAV {

class SoundKindHandler : public ResourceKindHandler {
public:
    // Takes the record's bytes over: the sound decodes from them while it lives.
    // Null without a sound manager or when the bytes do not decode.
    void* create(ResourceRecord& record, bool preloaded) override;
    void destroy(void* object) override;
};

// The one handler the engine registers.
SoundKindHandler* soundKindHandler();

}  // namespace TAV
