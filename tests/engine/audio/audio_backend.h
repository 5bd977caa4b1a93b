// Which OpenAL Soft backend a test process uses. OpenAL Soft reads its
// configuration once per process, at the first device opened, so each test
// executable fixes one backend in a global environment before any test runs:
// audio_tests the null backend, audio_listening_tests the wave backend.
#pragma once

#include <string>

namespace TAV::testing {

// The file the wave backend writes while a device is open; complete once the
// device is closed.
const std::string& waveRecordingPath();

}  // namespace TAV::testing
