// picture-cross-play: plays one sound of the game's sound catalogue the way
// the game does (repository, catalogue, audio pump thread, group volume 100)
// until it ends or a time limit passes; --wav records it instead of playing.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <thread>

#include "engine/audio/g_sound_catalogue.h"
#include "engine/audio/sound_kind_handler.h"
#include "engine/audio/tc_sound_manager.h"
#include "engine/resources/tc_repository.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_file_system.h"
#include "engine/runtime/tc_thread.h"
#include "tools/common/exit_status.h"
#include "tools/common/tool_main.h"
#include "tools/play/play_options.h"

namespace {

namespace fs = std::filesystem;
using namespace TAV;

// A build-time password, used both for the catalogue's repository and for the repositories of the
// sound files.
constexpr std::string_view kArchivePassword = PC_DEFAULT_ARCHIVE_PASSWORD;
constexpr const char* kCatalogueRepository = "data/share/main/other";
// Repository path, a blank, then the catalogue file within it.
constexpr const char* kCatalogueName = "data/share/main/other sound.xml";
constexpr auto kPumpPeriod = std::chrono::milliseconds(10);
// 10 ms gives 0.01 s. Assigned to frameDelta in run, it makes the engine's frame time match the
// pump's period.
constexpr float kPumpSeconds = std::chrono::duration<float>(kPumpPeriod).count();
int fail(const std::string& message) {
    std::cerr << play::kToolName << ": " << message << "\n";
    return tool::kExitFailed;
}

// OpenAL Soft reads its configuration when the first device opens: point it
// at a wave-backend configuration that records to `wavFile`.
bool useWaveBackend(const std::string& wavFile) {
    // The configuration goes to one fixed name in the temp folder, and each run overwrites it. The
    // WAV path is resolved against the current directory, so the configuration names an absolute
    // file.
    const fs::path config = fs::temp_directory_path() / "picture-cross-play-alsoft.conf";
    std::ofstream(config) << "[general]\ndrivers = wave\nsample-type = int16\n"
                             "channels = stereo\nfrequency = 44100\n[wave]\nfile = "
                          << fs::absolute(wavFile).string() << "\n";
    // Both variables must be set before the sound device opens; run calls this before
    // tcSOUND_MANAGER->open(). The function is false if either setenv fails.
    return setenv("ALSOFT_DRIVERS", "wave", 1) == 0 && setenv("ALSOFT_CONF", config.c_str(), 1) == 0;
}

// The repositories holding the group's sound files (the part of each
// resource name before its blank), as the game's resource list would load them.
void loadSoundRepositories(gSoundCatalogue& catalogue, const std::string& group) {
    // An unknown group loads nothing here; loadGroup then reports it. A sound path without a blank
    // names no repository and is skipped.
    const SoundGroup* found = catalogue.findGroup(group);
    if (found == nullptr) {
        return;
    }
    for (const auto& [name, entry] : found->sounds) {
        const size_t blank = entry.path.find(' ');
        if (blank != std::string::npos) {
            const std::string repository = entry.path.substr(0, blank);
            tcREPOSITORY->loadRepository(repository.c_str(), std::string(kArchivePassword).c_str());
        }
    }
}

TC_THREAD* startPumpThread() {
    // Pumps the sound manager every 10 ms until a stop is requested. The thread's result is the
    // fixed value 1.
    return TC_THREAD::start([](std::stop_token stop) {
        while (!stop.stop_requested()) {
            tcSOUND_MANAGER->pump();
            std::this_thread::sleep_for(kPumpPeriod);
        }
        return 1;
    });
}

// A limit of 0 waits until the sound ends. Each check comes one pump period apart, so a limit of
// 2.5 s returns at the first check at or past 2.5 s.
void waitForEnd(const TC_SOUND& sound, double limitSeconds) {
    const auto start = std::chrono::steady_clock::now();
    while (sound.isPlaying()) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (limitSeconds > 0.0 && elapsed.count() >= limitSeconds) {
            return;
        }
        std::this_thread::sleep_for(kPumpPeriod);
    }
}

int playSound(const play::PlayOptions& options) {
    gSoundCatalogue catalogue;
    if (catalogue.readDescription(kCatalogueName) != 1) {
        return fail(std::string("cannot read \"") + kCatalogueName + "\": " + lastError);
    }
    // The repositories must be loaded before loadGroup so that the group's sound files can be
    // found.
    loadSoundRepositories(catalogue, options.group);
    if (catalogue.loadGroup(options.group) != 1) {
        return fail("no group \"" + options.group + "\" in the catalogue");
    }
    const SoundEntry* entry = catalogue.findSound(options.group, options.name);
    if (entry == nullptr) {
        return fail("no sound \"" + options.name + "\" in the group \"" + options.group + "\"");
    }
    // The entry exists but its sound did not load; lastError carries the reason.
    if (entry->sound == nullptr) {
        return fail(lastError);
    }
    catalogue.setVolume(options.group, 100.0f);
    std::cout << options.group << "/" << options.name << ": " << entry->path << ", " << entry->sound->totalTime()
              << " s\n";
    // The pump starts just before play() and is stopped only after the wait, so the sound keeps
    // being fed while it plays.
    TC_THREAD* pump = startPumpThread();
    catalogue.play(options.group, options.name);
    waitForEnd(*entry->sound, options.seconds);
    TC_THREAD::terminate(pump);
    catalogue.releaseGroupSounds(options.group);
    return tool::kExitDone;
}

int run(const play::PlayOptions& options) {
    const fs::path resources = fs::absolute(options.resources).lexically_normal();
    // lexically_normal leaves "x/Resources/" with an empty file name, so its parent path
    // "x/Resources" is used instead.
    const fs::path folder = resources.has_filename() ? resources : resources.parent_path();
    if (!fs::is_directory(folder) || folder.filename() != "Resources") {
        return fail("--resources must name an existing folder called \"Resources\": " + folder.string());
    }
    if (!options.wavFile.empty() && !useWaveBackend(options.wavFile)) {
        return fail("cannot select OpenAL Soft's wave backend");
    }
    frameDelta = kPumpSeconds;
    // The file system is rooted at the parent of the Resources folder.
    TC_FILE_SYSTEM::createAt(folder.parent_path().string());
    // The manager lives in a global. If the device fails to open, it is deleted and the global
    // reset, so no dangling pointer remains.
    tcSOUND_MANAGER = new TC_SOUND_MANAGER;
    if (tcSOUND_MANAGER->open() != 1) {
        delete tcSOUND_MANAGER;
        tcSOUND_MANAGER = nullptr;
        return fail("no sound device could be opened");
    }
    TC_REPOSITORY repository;
    // The global points at a local repository and is reset to nullptr before run returns.
    tcREPOSITORY = &repository;
    // The sound kind handler is set before any repository is loaded.
    repository.setKindHandler(ResourceKind::Sound, soundKindHandler());
    repository.loadRepository("");
    repository.loadRepository(kCatalogueRepository, std::string(kArchivePassword).c_str());
    const int result = playSound(options);
    // The repository is cleared before the manager is deleted, and the manager goes last.
    repository.clear();
    tcREPOSITORY = nullptr;
    // Closing the device is what completes a WAV recording.
    delete tcSOUND_MANAGER;
    tcSOUND_MANAGER = nullptr;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    return tool::runTool(play::kToolName, [&] {
        play::PlayOptions options;
        const int status = play::readPlayOptions(argc, argv, options);
        return status >= 0 ? status : run(options);
    });
}
