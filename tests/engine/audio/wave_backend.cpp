// audio_listening_tests run on OpenAL Soft's wave backend, which records what
// the device mixes into a WAV file (16-bit stereo at 44.1 kHz here).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "tests/engine/audio/audio_backend.h"

namespace TAV::testing {

namespace {

// The random number in the folder name makes it unlikely that separate test processes share a
// folder under the same TempDir.
std::filesystem::path makeScratchFolder() {
    std::random_device random;
    const auto folder =
        std::filesystem::path(::testing::TempDir()) / ("picture-cross-audio-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
}

// The function-local static makes the folder once, on first use. SetUp, TearDown and
// waveRecordingPath then all see the same path.
const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = makeScratchFolder();
    return folder;
}

class WaveBackend : public ::testing::Environment {
public:
    // Writes an OpenAL Soft config that selects the wave driver and sends its output to
    // waveRecordingPath. The environment variables then point the library at that file.
    void SetUp() override {
        const auto config = scratchFolder() / "alsoft.conf";
        std::ofstream(config) << "[general]\ndrivers = wave\nsample-type = int16\n"
                                 "channels = stereo\nfrequency = 44100\n"
                                 "[wave]\nfile = "
                              << waveRecordingPath() << "\n";
        setenv("ALSOFT_DRIVERS", "wave", 1);
        setenv("ALSOFT_CONF", config.c_str(), 1);
    }

    // Runs after the last test and deletes the config and the recording with the folder.
    void TearDown() override { std::filesystem::remove_all(scratchFolder()); }
};

// Registering at static initialisation puts the environment in place before any test runs. Google
// Test takes ownership of the object.
const auto* const waveBackend = ::testing::AddGlobalTestEnvironment(new WaveBackend);

}  // namespace

// Built once from the shared scratch folder, so every caller gets the same file name.
const std::string& waveRecordingPath() {
    static const std::string path = (scratchFolder() / "recording.wav").string();
    return path;
}

}  // namespace TAV::testing
