// The render device of the fuzz targets that load pictures: the recording
// device on the headless platform, made once per process, so that textures
// decode through the engine's own loader without a display.
#pragma once

#include "engine/resources/tc_repository.h"

namespace fuzz {

// Makes the device on first use and registers the engine's texture handler
// with `repository`.
void useRecordingDevice(TAV::TC_REPOSITORY& repository);

}  // namespace fuzz
