// Reading the command line of picture-cross-replay.
#include "tools/replay/replay_options.h"

#include <string_view>

namespace replay {

namespace {

// The five strings are the tool's name, its synopsis, the help body, and two further texts on the
// exit statuses 3 and 4, which match kExitExpectation and kExitInterrupted. The body describes the
// script commands that LineReader reads, so each command's syntax and bounds are kept in two
// places.
tool::ToolText replayText() {
    return {"picture-cross-replay", "SCRIPT [--gl] [--user DIR] [--resources DIR] [--shots DIR] [--audio-wav FILE]",
            "Runs the real game from a script of input and expectations. Game time is\n"
            "virtual: every frame is 1/60 s and the random generator starts from 0, so\n"
            "a script plays the same way every time.\n"
            "\n"
            "Script: one command per line; '#' starts a comment (except in \"type\").\n"
            "  wait N | wait Ns               N frames, or N seconds of game time\n"
            "  move X Y                       the pointer to game pixel (X, Y)\n"
            "  click X Y [left|right|middle]  move, press, release (three frames)\n"
            "  press X Y [button]             move, then the button goes down\n"
            "  release X Y [button]           move, then the button goes up\n"
            "  drag X1 Y1 X2 Y2 [button]      press at the start, move in steps, release\n"
            "  key NAME [down|up]             down and up, or only down or up (a key held\n"
            "                                 over other lines): Escape, Enter, Space,\n"
            "                                 Backspace, Tab, Shift, Ctrl, Home, End, Left,\n"
            "                                 Up, Right, Down, Insert, Delete, F1..F12,\n"
            "                                 A..Z, 0..9\n"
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
            "  solve                          drags along every filled run of the level\n"
            "                                 being played that still has a closed cell\n"
            "  mistakes N                     N wrong fills of closed empty cells\n"
            "  hint                           a click on the hint button\n"
            "  dismiss NAME X Y | dismiss NAME ID\n"
            "                                 each time the window shows, click (X, Y) or\n"
            "                                 the centre of its control ID; again while\n"
            "                                 it stays; done once it has stayed away 1 s\n"
            "  measure FIGURE [as NAME]       prints the figure and keeps it as NAME:\n"
            "                                 memory (resident kB), records (loaded by the\n"
            "                                 repository), sources (live sound sources),\n"
            "                                 cpu (ms of process CPU), and of the last\n"
            "                                 frame: drawcalls, binds (texture binds),\n"
            "                                 vertices, overdraw (hundredths of the screen)\n"
            "  expect FIGURE within P% of NAME | expect FIGURE at most N\n"
            "  settle sources N [timeout Ns]  holds the game (no frame, no game time) while\n"
            "                                 sounds play out in real time, until at most\n"
            "                                 N sources are live (default timeout 10s)\n"
            "  state                          prints one JSON line: the open windows (top\n"
            "                                 first), the profile (name, coins, stars,\n"
            "                                 hearts) and the level being played (pack,\n"
            "                                 level, errors, hints used, elapsed seconds);\n"
            "                                 null for no profile or no level\n"
            "  click-control WINDOW ID        once the window is open and at rest, a click\n"
            "                                 on the centre of its control ID (the \"ID\"\n"
            "                                 of its description); fails when hidden,\n"
            "                                 disabled or missing (default timeout 30s)\n"
            "  click-item WINDOW INDEX        a click on item INDEX (from 0) of the\n"
            "                                 window's paged grid, turning its pages with\n"
            "                                 the window's own page buttons first\n"
            "  start-level PACK LEVEL         on the level screen, once the screens rest,\n"
            "                                 chooses the level as a click on its item does\n"
            "                                 (by the ids of the game's data: the first\n"
            "                                 pack's first level is 0 0) and waits until\n"
            "                                 it is played\n"
            "  repeat N ... end               the lines between, N times (may nest)\n"
            "  quit                           the window's close request; the game must\n"
            "                                 stop within 5 s. The script's end is a quit.\n"
            "\n"
            "A game that does not start and a shot not written fail (1); a wrong\n"
            "script is wrong usage (2).\n",
            "3 an expectation was not met (the\nmessage names the script line), 4 stopped by a signal",
            "4 when stopped by SIGINT, SIGTERM or SIGHUP (the run ends at the next frame);\n"
            "a second signal half a second or more later ends it at once: 128 + its number"};
}

// Builds a flag with a DIR value that writes into target. The target is held by reference, so it
// must outlive the returned flag. The refusal text is built once, from the flag's name, when the
// flag is made.
tool::Flag folderFlag(const std::string& name, std::string help, std::string& target) {
    return {name, "DIR", std::move(help),
            [refusal = name + " needs a folder", &target](std::string_view value, std::string& error) {
                // The value is stored and the refusal text is set on every call. The return value,
                // false only for an empty value, is what tells the two cases apart. For example,
                // an empty --user value gives "--user needs a folder".
                target = value;
                error = refusal;
                // An empty value still overwrites the target before it is refused.
                return !value.empty();
            }};
}

}  // namespace

// Each flag's action captures options by reference, so the reader must not outlive it. runReplay
// keeps both in one scope and reads the flags before taking the script.
tool::ArgumentReader makeReplayReader(ReplayOptions& options) {
    return tool::ArgumentReader(
        replayText(), {{"--gl", "",
                        "draw through OpenGL in a real window (under xvfb-run, or\n"
                        "with SDL's offscreen driver, which is chosen when there is\n"
                        "no DISPLAY) so that \"shot\" writes pictures; without it the\n"
                        "game draws nothing and \"shot\" is skipped.",
                        [&options](std::string_view, std::string&) {
                            // --gl takes no value, as its empty value name shows. Its action
                            // ignores the value and the error text and always accepts.
                            options.gl = true;
                            return true;
                        }},
                       folderFlag("--user",
                                  "the per-user folder of the game's profiles (default: a fresh\n"
                                  "temporary folder, removed at the end).",
                                  options.user),
                       folderFlag("--resources",
                                  "the Resources folder, or the run folder holding it\n"
                                  "(default: the one beside this program).",
                                  options.resources),
                       folderFlag("--shots", "where \"shot\" writes its PNG files (default: here).", options.shots),
                       {"--audio-wav", "FILE",
                        "records what the game plays into FILE through OpenAL\n"
                        "Soft's wave writer (complete once the game has stopped);\n"
                        "without it the sound goes to the silent backend.",
                        [&options](std::string_view value, std::string& error) {
                            // The same pattern as folderFlag, with a file in place of a folder:
                            // the value is stored as given and refused only when empty.
                            options.audioWav = value;
                            error = "--audio-wav needs a file";
                            return !value.empty();
                        }}});
}

std::string takeScript(const std::vector<std::string>& positional, ReplayOptions& options) {
    // Exactly one positional argument is taken. None gives "no script given", and for "a.txt b.txt
    // c.txt" the complaint names b.txt, the second, whatever follows it.
    if (positional.empty()) {
        return "no script given";
    }
    if (positional.size() > 1) {
        return "only one script, please (\"" + positional[1] + "\" is a second)";
    }
    // options.script is written only once the count is right; the file itself is read later, by
    // readScriptFile.
    options.script = positional.front();
    return {};
}

}  // namespace replay
