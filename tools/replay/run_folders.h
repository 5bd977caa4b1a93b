// RunFolders: the folders of one replay (where the game starts and finds its
// Resources, the per-user folder, where shots go), the sound recording's
// OpenAL Soft configuration, and the environment that points the game at
// them. A temporary user folder is removed at the end, its log with it, and
// so is the configuration.
#pragma once

#include <filesystem>
#include <string>

#include "tools/replay/replay_options.h"

namespace replay {

class RunFolders {
public:
    RunFolders() = default;
    ~RunFolders();
    RunFolders(const RunFolders&) = delete;
    RunFolders& operator=(const RunFolders&) = delete;

    // Resolves and creates the folders and opens the run's log, the user
    // folder's "picture-cross.log"; an empty result means ready, otherwise it
    // says what is wrong.
    std::string prepare(const ReplayOptions& options);
    // Sets the variables the engine and its libraries read: the user's data
    // folder, the wave writer when recording or else a silent sound backend
    // unless one was chosen, and for GL without a display SDL's offscreen
    // driver.
    void exportEnvironment(bool gl) const;

    const std::filesystem::path& start() const { return start_; }
    const std::filesystem::path& shots() const { return shots_; }

private:
    std::string findStart(const std::string& resources);
    std::string makeUserFolder(const std::string& user);
    std::string writeWaveConfiguration(const std::string& wavFile);

    std::filesystem::path start_;
    std::filesystem::path user_;
    std::filesystem::path shots_;
    std::filesystem::path waveConfiguration_;
    bool temporaryUser_ = false;
};

}  // namespace replay
