// Starting the replay tool with an argument vector, never a shell line.
#include "tests/faults/replay_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "game/shell/config/user_folder.h"

// Passed to posix_spawn so the child inherits the test's environment.
extern char** environ;

namespace game::testing {

namespace fs = std::filesystem;

namespace {

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Arguments come by value because argv needs non-const pointers from strings that live until the
// spawn.
int spawnAndWait(std::vector<std::string> arguments, const fs::path& outputFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The output file is truncated on each run; stderr is then duplicated onto it, so both streams
    // land in one file in the order written.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does not search PATH, so the first argument must already be a usable path to the
    // tool.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, the same as a failed spawn.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ReplayOutcome runReplay(std::string_view script, const fs::path& user, const fs::path& resources,
                        const fs::path& scratch) {
    const fs::path outputFile = scratch / "replay-output.txt";
    ReplayOutcome outcome;
    // The script name is resolved inside the fault scripts folder; the tool's stdout and stderr go
    // to a file in `scratch`.
    outcome.status = spawnAndWait({PC_REPLAY_TOOL, (fs::path(PC_FAULT_SCRIPTS) / script).string(), "--user",
                                   user.string(), "--resources", resources.string()},
                                  outputFile);
    outcome.output = fileText(outputFile);
    // The log is read from the top of the user folder; when the file is missing, the log is empty.
    outcome.log = fileText(user / kLogFileName);
    return outcome;
}

fs::path builtResources() {
    return PC_RUN_RESOURCES;
}

fs::path gameFolderIn(const fs::path& user) {
    pugi::xml_document settings;
    // Load errors are not checked; the company and product come from the "value" attributes of the
    // root's children.
    settings.load_file((builtResources() / "game.xml").c_str());
    const pugi::xml_node root = settings.document_element();
    return user / root.child("company").attribute("value").as_string() /
           root.child("product").attribute("value").as_string();
}

std::size_t linesHolding(const std::string& text, std::string_view needle) {
    std::istringstream lines(text);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        // Each line counts once however often the needle appears in it.
        count += line.find(needle) != std::string::npos ? 1 : 0;
    }
    return count;
}

}  // namespace game::testing
