// Reads the game's command line and registers the reader with the engine's
// process entry, before main runs.
#include "game/shell/config/command_line_options.h"

#include <iostream>

#include "engine/runtime/command_line.h"
#include "engine/runtime/hooks.h"

namespace game {

namespace {

constexpr const char* kProgramName = "picture-cross";
constexpr const char* kVersion = PC_VERSION;

constexpr const char* kHelpText =
    "usage: picture-cross [--help | --version]\n"
    "\n"
    "Picture Cross, a nonogram puzzle game. Started without arguments it opens\n"
    "its window; its settings come from its XML files and the options window,\n"
    "and players' progress is kept in $XDG_DATA_HOME (else ~/.local/share).\n"
    "\n"
    "Options:\n"
    "  --help              prints this text\n"
    "  --version           prints the game's version\n"
    "\n"
    "Exit status: 0 after a normal run, 2 when start-up failed or on wrong usage,\n"
    "3 when no game is built in, 1 otherwise.\n";

// Engine callback whose argument is the engine's command-line record. It reads the arguments,
// marks the record finished when the game must not start, copies the exit status and returns 1 in
// every case.
int answerCommandLine(void* argument) {
    auto* commandLine = static_cast<TAV::CommandLine*>(argument);
    const CommandLineVerdict verdict = readCommandLine(commandLine->arguments, std::cout, std::cerr);
    // Finished is set for --help, --version and refused usage alike, so the process ends before a
    // window opens, with status 0 or kExitWrongUsage.
    commandLine->finished = !verdict.startGame;
    commandLine->exitStatus = verdict.exitStatus;
    return 1;
}

// Registered before main runs, as the engine's process entry expects.
const bool registered = [] {
    TAV::onCommandLine = TAV::createCallback(&answerCommandLine);
    return true;
}();

}  // namespace

CommandLineVerdict readCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // No arguments gives the default verdict (startGame true, status 0), so the window opens.
    if (arguments.empty()) {
        return {};
    }
    const std::string& first = arguments.front();
    // Help and version count only as the sole argument, so "--help --version" falls through to the
    // refusal below.
    if (arguments.size() == 1 && first == "--help") {
        out << kHelpText;
        return {false, 0};
    }
    if (arguments.size() == 1 && first == "--version") {
        out << "Picture Cross " << kVersion << '\n';
        return {false, 0};
    }
    // A recognised first option with extra arguments is "too many arguments"; anything else names
    // only the first argument, e.g. picture-cross: unknown argument "-x"; try picture-cross
    // --help.
    const bool known = first == "--help" || first == "--version";
    err << kProgramName << ": " << (known ? "too many arguments" : "unknown argument \"" + first + "\"") << "; try "
        << kProgramName << " --help\n";
    return {false, kExitWrongUsage};
}

}  // namespace game
