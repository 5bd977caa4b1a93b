// picture-cross-replay: runs the real game (the same onMain as the game's own
// executable) from a script of input and expectations, on virtual time,
// headless or with a real OpenGL window for screenshots.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/platform.h"
#include "engine/platform/sdl_platform.h"
#include "engine/runtime/exit_status.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_file_system.h"
#include "tools/common/tool_main.h"
#include "tools/replay/game_probe.h"
#include "tools/replay/interruption.h"
#include "tools/replay/process_figures.h"
#include "tools/replay/replay_exit.h"
#include "tools/replay/replay_options.h"
#include "tools/replay/replay_script.h"
#include "tools/replay/run_folders.h"
#include "tools/replay/script_runner.h"
#include "tools/replay/scripted_platform.h"

namespace {

using namespace replay;

constexpr const char* kToolName = "picture-cross-replay";

// Prints the tool's name and the message on stderr, then hands the status back, so a caller can
// return the complaint in one statement.
int complain(int status, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", kToolName, message.c_str());
    return status;
}

// The exit status of a finished run, with the reason printed.
int judge(int gameResult, const ScriptRunner& runner, const GameProbe& probe, const std::string& script) {
    // The checks run in order and the first that applies decides. A signal comes first, then a
    // game that did not start, then a failed script line with the runner's own status, then a
    // script cut short.
    if (probe.interrupted()) {
        return complain(kExitInterrupted, "stopped by a signal at " + script + ": " + lineLabel(runner.currentLine()));
    }
    if (gameResult != TAV::kResultNormalRun) {
        return complain(kExitFailed, "the game did not start (result " + std::to_string(gameResult) + ")");
    }
    if (runner.state() == ScriptRunner::State::Failed) {
        return complain(runner.failureStatus(), script + ": " + runner.failure());
    }
    // Still running without a close request means the game returned on its own while a line was
    // unfinished. A run still on a line after asking the window to close counts as done.
    if (runner.state() == ScriptRunner::State::Running && !runner.closeRequested()) {
        return complain(kExitExpectation, script + ": " + lineLabel(runner.currentLine()) +
                                              ": the game stopped before this line was done");
    }
    return kExitDone;
}

int runGame(const ParsedScript& script, const ReplayOptions& options, const RunFolders& folders) {
    // Without --gl the scripted platform is given no inner platform. The reference is taken before
    // ownership moves into install, and it is used only until install(nullptr) below.
    auto owned = std::make_unique<ScriptedPlatform>(options.gl ? TAV::platform::createSdlPlatform() : nullptr);
    ScriptedPlatform& platform = *owned;
    TAV::platform::install(std::move(owned));
    TAV::TC_FILE_SYSTEM::createAt(folders.start().string());
    int status = kExitDone;
    {
        GameProbe probe(platform, options.gl, folders.shots());
        ScriptRunner runner(script.commands, probe);
        runner.setReporter([](const std::string& line) {
            std::printf("%s: %s\n", kToolName, line.c_str());
            std::fflush(stdout);
        });
        runner.setStateWriter([](const std::string& json) {
            std::printf("%s\n", json.c_str());
            std::fflush(stdout);
        });
        // The probe stays attached for exactly the run of onMain and is detached before the result
        // is judged.
        probe.attach(runner);
        const int gameResult = TAV::callCallback(TAV::onMain);
        probe.detach();
        status = judge(gameResult, runner, probe, options.script);
        // Shutdown stops every sound: a source still counted is one whose
        // sound forgot to give it back.
        const int64_t sourcesLeft = liveSoundSources();
        if (status == kExitDone && sourcesLeft != 0) {
            status = complain(kExitExpectation, std::to_string(sourcesLeft) + " sound sources outlived the game");
        }
        // Game seconds are frames divided by kFramesPerSecond: 150 frames at 60 a second print as
        // 2.50 s.
        std::printf("%s: %u frames, %.2f s of game time; %lld sound sources left\n", kToolName, probe.frames(),
                    static_cast<double>(probe.frames()) / kFramesPerSecond, static_cast<long long>(sourcesLeft));
    }
    TAV::platform::install(nullptr);
    return status;
}

int runReplay(int argc, char** argv) {
    ReplayOptions options;
    const tool::ArgumentReader reader = makeReplayReader(options);
    std::vector<std::string> positional;
    // A status of zero or more ends the run with that status. A negative one means the arguments
    // were read and the run goes on.
    if (const int status = tool::outcomeStatus(reader.read(argc, argv, positional)); status >= 0) {
        return status;
    }
    if (const std::string complaint = takeScript(positional, options); !complaint.empty()) {
        return reader.usageError(complaint);
    }
    // Each failure from here up to the prepared folders ends with the usage status, before the
    // game is started.
    std::string error;
    const std::string text = readScriptFile(options.script, error);
    if (!error.empty()) {
        return complain(kExitUsage, error);
    }
    const ParsedScript script = parseScript(text);
    if (!script.error.empty()) {
        return complain(kExitUsage, options.script + ": " + script.error);
    }
    RunFolders folders;
    if (const std::string complaint = folders.prepare(options); !complaint.empty()) {
        return complain(kExitUsage, complaint);
    }
    // The environment is set once the folders exist and before the game starts.
    folders.exportEnvironment(options.gl);
    // Replaces the shared stop-at-once handlers: the first signal ends the run
    // at the next frame, so the temporary user folder is still removed.
    installInterruptionHandlers();
    return runGame(script, options, folders);
}

}  // namespace

int main(int argc, char** argv) {
    // The whole run is passed to runTool as a callback, and main returns whatever runTool returns.
    return tool::runTool(kToolName, [argc, argv] { return runReplay(argc, argv); });
}
