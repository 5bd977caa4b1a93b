// Reading the command line of picture-cross-replay.
#include "tools/replay/replay_options.h"

#include <string_view>

namespace replay {

const char* const kUsage =
    "usage: picture-cross-replay SCRIPT [--gl] [--user DIR] [--resources DIR] [--shots DIR]\n"
    "\n"
    "Runs the real game from a script of input and expectations. Game time is\n"
    "virtual: every frame is 1/60 s and the random generator starts from 0, so\n"
    "a script plays the same way every time.\n"
    "\n"
    "--gl               draw through OpenGL in a real window (under xvfb-run, or\n"
    "                   with SDL's offscreen driver, which is chosen when there is\n"
    "                   no DISPLAY) so that \"shot\" writes pictures; without it the\n"
    "                   game draws nothing and \"shot\" is skipped.\n"
    "--user DIR         the per-user folder of the game's profiles (default: a fresh\n"
    "                   temporary folder, removed at the end).\n"
    "--resources DIR    the Resources folder, or the run folder holding it\n"
    "                   (default: the one beside this program).\n"
    "--shots DIR        where \"shot\" writes its PNG files (default: here).\n"
    "--help             this text.\n"
    "\n"
    "Script: one command per line; '#' starts a comment (except in \"type\").\n"
    "  wait N | wait Ns               N frames, or N seconds of game time\n"
    "  move X Y                       the pointer to game pixel (X, Y)\n"
    "  click X Y [left|right|middle]  move, press, release (three frames)\n"
    "  press X Y [button]             move, then the button goes down\n"
    "  release X Y [button]           move, then the button goes up\n"
    "  drag X1 Y1 X2 Y2 [button]      press at the start, move in steps, release\n"
    "  key NAME                       down and up: Escape, Enter, Space, Backspace,\n"
    "                                 Tab, Shift, Ctrl, Home, End, Left, Up, Right,\n"
    "                                 Down, Insert, Delete, F1..F12, A..Z, 0..9\n"
    "  type TEXT                      the UTF-8 text, one character a key stroke\n"
    "  shot FILE.png                  the next drawn frame as a PNG (with --gl)\n"
    "  until window NAME [open|closed] [timeout Ns]\n"
    "                                 wait until the window is open (or closed;\n"
    "                                 default timeout 30s)\n"
    "  expect window NAME open|closed the window manager has it open, or not; a\n"
    "                                 window is open from the start of its way in\n"
    "                                 to the end of its way out\n"
    "  expect error none              no engine error since the start or since\n"
    "                                 the previous \"expect error none\"\n"
    "  quit                           the window's close request; the game must\n"
    "                                 stop within 5 s. The script's end is a quit.\n"
    "\n"
    "Exit status: 0 the script ran to its end, 1 the game did not start or a shot\n"
    "was not written, 2 wrong usage or a wrong script, 3 an expectation was not\n"
    "met (the message names the script line), 4 stopped by a signal.\n";

namespace {

// Walks the arguments, taking values for the options that have them.
class ArgumentReader {
public:
    ArgumentReader(int argc, char** argv) : argc_(argc), argv_(argv) {}

    bool more() const { return index_ < argc_; }
    std::string_view next() { return argv_[index_++]; }
    bool value(std::string& target) {
        if (!more()) {
            return false;
        }
        target = argv_[index_++];
        return !target.empty();
    }

private:
    int argc_;
    char** argv_;
    int index_ = 1;
};

std::string* valueTarget(std::string_view flag, ReplayOptions& options) {
    if (flag == "--user") {
        return &options.user;
    }
    if (flag == "--resources") {
        return &options.resources;
    }
    if (flag == "--shots") {
        return &options.shots;
    }
    return nullptr;
}

}  // namespace

std::string parseReplayOptions(int argc, char** argv, ReplayOptions& options) {
    ArgumentReader arguments(argc, argv);
    while (arguments.more()) {
        const std::string_view argument = arguments.next();
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--gl") {
            options.gl = true;
        } else if (std::string* target = valueTarget(argument, options)) {
            if (!arguments.value(*target)) {
                return std::string(argument) + " needs a folder";
            }
        } else if (argument.starts_with("-")) {
            return "unknown option " + std::string(argument);
        } else if (options.script.empty()) {
            options.script = argument;
        } else {
            return "only one script, please (\"" + std::string(argument) + "\" is a second)";
        }
    }
    if (!options.help && options.script.empty()) {
        return "no script given";
    }
    return {};
}

}  // namespace replay
