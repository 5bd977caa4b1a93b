// Folders and environment of a replay.
#include "tools/replay/run_folders.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "engine/runtime/log_file_sink.h"
#include "game/shell/config/user_folder.h"
#include "tools/common/tool_environment.h"

namespace replay {

namespace fs = std::filesystem;

namespace {

constexpr const char* kResourcesFolder = "Resources";

}  // namespace

RunFolders::~RunFolders() {
    TAV::closeProcessLog();
    std::error_code error;
    if (!waveConfiguration_.empty()) {
        fs::remove(waveConfiguration_, error);
    }
    if (temporaryUser_) {
        fs::remove_all(user_, error);
    }
}

std::string RunFolders::prepare(const ReplayOptions& options) {
    std::error_code error;
    shots_ = fs::absolute(options.shots.empty() ? fs::current_path(error) : fs::path(options.shots), error);
    if (std::string complaint = findStart(options.resources); !complaint.empty()) {
        return complaint;
    }
    if (std::string complaint = makeUserFolder(options.user); !complaint.empty()) {
        return complaint;
    }
    if (!options.audioWav.empty()) {
        if (std::string complaint = writeWaveConfiguration(options.audioWav); !complaint.empty()) {
            return complaint;
        }
    }
    // Straight in the user folder, where a test that chose it finds it, and
    // from the start of the run, before the game has read where its own goes.
    TAV::openProcessLog((user_ / game::kLogFileName).string());
    return {};
}

// The game starts in the folder that holds "Resources".
std::string RunFolders::findStart(const std::string& resources) {
    std::error_code error;
    const fs::path given = resources.empty() ? tool::dataFolder() / kResourcesFolder : fs::absolute(resources, error);
    if (given.filename() == kResourcesFolder && fs::is_directory(given, error)) {
        start_ = given.parent_path();
        return {};
    }
    if (fs::is_directory(given / kResourcesFolder, error)) {
        start_ = given;
        return {};
    }
    return "no Resources folder at " + given.string();
}

std::string RunFolders::makeUserFolder(const std::string& user) {
    std::error_code error;
    if (!user.empty()) {
        user_ = fs::absolute(user, error);
        fs::create_directories(user_, error);
        return fs::is_directory(user_, error) ? std::string() : "cannot make the user folder " + user_.string();
    }
    std::string pattern = (fs::temp_directory_path(error) / "picture-cross-replay-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return "cannot make a temporary user folder in " + fs::temp_directory_path(error).string();
    }
    user_ = pattern;
    temporaryUser_ = true;
    return {};
}

// OpenAL Soft's wave backend writes everything mixed into one WAV file; it
// is read from a configuration file only. The file's header is finished when
// the game closes the sound device.
std::string RunFolders::writeWaveConfiguration(const std::string& wavFile) {
    std::error_code error;
    const fs::path wav = fs::absolute(wavFile, error);
    if (wav.string().find('\n') != std::string::npos) {
        return "the recording's file name holds a line break";
    }
    if (!fs::is_directory(wav.parent_path(), error)) {
        return "no folder for the recording " + wav.string();
    }
    std::string pattern = (fs::temp_directory_path(error) / "picture-cross-replay-wave-XXXXXX").string();
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0) {
        return "cannot write the sound recording's configuration in " + fs::temp_directory_path(error).string();
    }
    close(descriptor);
    waveConfiguration_ = pattern;
    std::ofstream configuration(waveConfiguration_);
    configuration << "[general]\ndrivers = wave\n\n[wave]\nfile = " << wav.string() << "\n";
    return configuration.flush() ? std::string() : "cannot write " + waveConfiguration_.string();
}

void RunFolders::exportEnvironment(bool gl) const {
    setenv("XDG_DATA_HOME", user_.c_str(), 1);
    if (!waveConfiguration_.empty()) {
        // The driver list of the environment would override the file's.
        unsetenv("ALSOFT_DRIVERS");
        setenv("ALSOFT_CONF", waveConfiguration_.c_str(), 1);
    } else if (tool::environmentUnset("ALSOFT_DRIVERS") && tool::environmentUnset("ALSOFT_CONF")) {
        setenv("ALSOFT_DRIVERS", "null", 1);
    }
    if (tool::environmentUnset("XDG_RUNTIME_DIR")) {
        std::error_code error;
        setenv("XDG_RUNTIME_DIR", fs::temp_directory_path(error).c_str(), 1);
    }
    if (gl && tool::environmentUnset("DISPLAY") && tool::environmentUnset("WAYLAND_DISPLAY") &&
        tool::environmentUnset("SDL_VIDEODRIVER")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
}

}  // namespace replay
