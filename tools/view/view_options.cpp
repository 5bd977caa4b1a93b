// The flag table of picture-cross-view and the checks on the finished command line.
#include "tools/view/view_options.h"

#include <string_view>

#include "engine/resources/xml_values.h"
#include "tools/view/view_scene.h"

namespace view {

namespace {

// Text hot spots run from 0 to 8, nine positions, and --align refuses anything outside that range.
constexpr int kLastHotSpot = 8;
// The shared refusal of every mode flag when a second, different mode is named.
constexpr const char* kOneMode = "choose one of --sprite, --nine-slice, --text, --particles, --window and --level";

// Holds the name, the usage lines, the description and the extra exit-status line. The screen size
// comes from the scene constants, so the text follows them.
tool::ToolText viewText() {
    return {"picture-cross-view",
            "--sprite NAME [--frame N] --out FILE.png [options]\n"
            "--nine-slice NAME --size W H --out FILE.png [options]\n"
            "--text TEXT --font NAME --out FILE.png [--align N] [options]\n"
            "--particles NAME --seconds S --out FILE.png [options]\n"
            "--window NAME --out FILE.png [--seconds S] [--type TEXT] [--progress F] [--check-textures] [options]\n"
            "--level NAME --out FILE.png [--seconds S] [--open R,C,R,C[,T]]... [options]",
            "Draws one picture through the OpenGL device and writes the " + std::to_string(kScreenWidth) + " x " +
                std::to_string(kScreenHeight) +
                "\nscreen as a PNG. Without a DISPLAY it draws through SDL's offscreen driver.\n",
            "3 written but a control draws the default texture (--check-textures)"};
}

// A flag that names what to draw: it sets the mode, and only one may be given.
tool::Flag modeFlag(std::string name, std::string valueName, std::string help, ViewMode mode, std::string& target,
                    ViewOptions& options) {
    // The value goes to `target`, which several modes share through options.description, so the
    // mode must be recorded as well. Repeating the same mode is allowed and the last value wins:
    // --sprite a --sprite b draws b, while --sprite a --text x fails with kOneMode.
    return {std::move(name), std::move(valueName), std::move(help),
            [mode, &target, &options](std::string_view value, std::string& error) {
                if (options.mode != ViewMode::None && options.mode != mode) {
                    error = kOneMode;
                    return false;
                }
                options.mode = mode;
                target = value;
                return true;
            }};
}

// Stores the value as given and never refuses it.
tool::Flag textFlag(std::string name, std::string valueName, std::string help, std::string& target) {
    return {std::move(name), std::move(valueName), std::move(help), [&target](std::string_view value, std::string&) {
                target = value;
                return true;
            }};
}

// A number flag: `accept` stores the parsed number and says whether it is in range.
template <typename Accept>
tool::Flag numberFlag(std::string name, std::string valueName, std::string help, std::string refusal, Accept accept) {
    // The refusal is written before `accept` runs, so a false result carries it as its error. An
    // empty refusal is used where `accept` always returns true.
    return {std::move(name), std::move(valueName), std::move(help),
            [refusal = std::move(refusal), accept](std::string_view value, std::string& error) {
                error = refusal;
                return accept(std::string(value));
            }};
}

std::vector<tool::Flag> drawingFlags(ViewOptions& options) {
    // The sprite, nine-slice and particle flags all write this one field; modeFlag keeps their
    // modes from mixing.
    std::string& description = options.description;
    return {
        modeFlag("--sprite", "NAME",
                 "a sprite description (resource name, e.g. \"data/share/main/other\n"
                 "gCursor.xml\"): its root element is read as the sprite; with an\n"
                 "\"ANIMATION\" child it is an animation and --frame N (default 0)\n"
                 "chooses the frame shown. A description without \"POS\" or\n"
                 "\"TRANSFORM\" is placed at the centre of the screen.",
                 ViewMode::Sprite, description, options),
        numberFlag("--frame", "N", "the animation frame shown by --sprite (default 0).", "",
                   [&options](const std::string& value) {
                       // There is no range check: any parsed number is stored and later handed to
                       // the animation's showFrame.
                       options.frame = TAV::parseInt(value);
                       return true;
                   }),
        modeFlag("--nine-slice", "NAME",
                 "a nine-slice description (its root element's \"ul\" ... \"dr\"\n"
                 "attributes), drawn W x H pixels at the centre of the screen.",
                 ViewMode::NineSlice, description, options),
        numberFlag("--size", "W H", "the size of --nine-slice in pixels.", "",
                   [&options](const std::string& value) {
                       // The value is split at its first space. Without a space, find gives npos,
                       // npos + 1 wraps to 0, and both sizes read the whole value, so "64" gives
                       // 64 x 64. Sizes that are not positive are refused later by
                       // checkViewOptions.
                       const std::size_t gap = value.find(' ');
                       options.width = TAV::parseFloat(value.substr(0, gap));
                       options.height = TAV::parseFloat(value.substr(gap + 1));
                       return true;
                   }),
        modeFlag("--text", "TEXT",
                 "UTF-8 text in the font NAME of the catalogue\n"
                 "\"data/share/font fonts.xml\", aligned by hot spot N at the\n"
                 "centre of the screen.",
                 ViewMode::Text, options.text, options),
        textFlag("--font", "NAME", "the font of --text.", options.font),
        numberFlag("--align", "N", "the hot spot of --text, 0..8 (default 4).", "--align takes 0..8",
                   [&options](const std::string& value) {
                       // The parsed number is stored before the range test, so 9 is stored and
                       // then refused with "--align takes 0..8".
                       options.alignment = TAV::parseInt(value);
                       return options.alignment >= 0 && options.alignment <= kLastHotSpot;
                   }),
        modeFlag("--particles", "NAME",
                 "a particle description (its root element), emitting for S\n"
                 "seconds of simulated time at 60 frames a second; the\n"
                 "particles alive then are drawn.",
                 ViewMode::Particles, description, options),
        numberFlag("--seconds", "S", "simulated seconds before particles, a window or a level are drawn.",
                   "--seconds takes a time of 0 or more",
                   [&options](const std::string& value) {
                       // secondsGiven lets a mode with its own default, such as --level's one
                       // second, tell an explicit 0 from a missing flag.
                       options.secondsGiven = true;
                       options.seconds = TAV::parseFloat(value);
                       // Only negative times are refused; for particles, 0 seconds runs no update
                       // at all.
                       return options.seconds >= 0.0f;
                   }),
    };
}

std::vector<tool::Flag> windowFlags(ViewOptions& options) {
    return {
        modeFlag("--window", "NAME",
                 "a window description (e.g. \"data/share/samples gui_sample.xml\"),\n"
                 "built by a window manager that knows the engine's window\n"
                 "classes (\"_type\" G_WINDOW_SIMPLE, G_WINDOW_CONFIRM or\n"
                 "G_WINDOW_EDITBOX) and opened; frames run at 60 a second\n"
                 "for S seconds (default: until the way in has ended).",
                 ViewMode::Window, options.description, options),
        textFlag("--type", "TEXT",
                 "with --window: once the way in has ended, clicks the\n"
                 "window's first line box and types the UTF-8 TEXT into it.",
                 options.typed),
        numberFlag("--progress", "F",
                   "with --window: every progress bar, animation bar and\n"
                   "simple slider shows the fraction F (0..1).",
                   "--progress takes a fraction 0..1",
                   [&options](const std::string& value) {
                       // Accepts 0 through 1 inclusive. The default of -1 lies below this range,
                       // which is how checkViewOptions tells whether --progress was given.
                       options.progress = TAV::parseFloat(value);
                       return options.progress >= 0.0f && options.progress <= 1.0f;
                   }),
        {"--check-textures", "",
         "with --window: lists every control that draws the\n"
         "renderer's default texture (a picture the resources do\n"
         "not hold); the PNG is written all the same.",
         [&options](std::string_view, std::string&) {
             // A switch: it takes no value and only sets the flag.
             options.checkTextures = true;
             return true;
         }},
        modeFlag("--level", "NAME",
                 "the gameplay scene with a level (resource name, e.g.\n"
                 "\"data/share/levels heart.xml\"), after S seconds (default 1).",
                 ViewMode::Level, options.description, options),
        {"--open", "R,C,R,C[,T]",
         "with --level: opens the line of cells from (R, C) to (R, C)\n"
         "with tool T (1 fill, the default; 0 cross); repeatable.",
         [&options](std::string_view value, std::string&) {
             // Each --open adds one string, kept in command-line order and not parsed here;
             // checkViewOptions only checks that it is paired with --level.
             options.selections.emplace_back(value);
             return true;
         }},
    };
}

std::vector<tool::Flag> viewFlags(ViewOptions& options) {
    // The drawing flags come first, then the window and level flags, then the output, resources
    // and password flags.
    std::vector<tool::Flag> flags = drawingFlags(options);
    for (tool::Flag& flag : windowFlags(options)) {
        flags.push_back(std::move(flag));
    }
    flags.push_back(textFlag("--out", "FILE.png", "where the PNG is written.", options.out));
    flags.push_back(textFlag("--resources", "DIR",
                             "the Resources folder to read (default: the one beside this\n"
                             "program). Every folder and zip archive in it is loaded as a\n"
                             "repository.",
                             options.resources));
    flags.push_back(
        textFlag("--password", "TEXT", "password of the zip archives (default: the build's).", options.password));
    return flags;
}

}  // namespace

tool::ArgumentReader makeViewReader(ViewOptions& options) {
    return tool::ArgumentReader(viewText(), viewFlags(options));
}

// Returns the first rule that fails, in the order written, so a missing mode is reported before a
// missing --out.
std::string checkViewOptions(const ViewOptions& options) {
    if (options.mode == ViewMode::None) {
        return "nothing to draw: give --sprite, --nine-slice, --text, --particles, --window or --level";
    }
    if (!options.selections.empty() && options.mode != ViewMode::Level) {
        return "--open goes with --level";
    }
    if (options.out.empty()) {
        return "--out FILE.png is required";
    }
    if (options.mode == ViewMode::Text && options.font.empty()) {
        return "--text needs --font NAME";
    }
    // Relies on the defaults: empty typed text, a negative progress and a false checkTextures mean
    // none of these window flags was given.
    const bool windowOptions = !options.typed.empty() || options.progress >= 0.0f || options.checkTextures;
    if (windowOptions && options.mode != ViewMode::Window) {
        return "--type, --progress and --check-textures go with --window";
    }
    // Only nine-slices need a size. Both sides must be above 0, so the default 0 x 0 means --size
    // was left out.
    if (options.mode == ViewMode::NineSlice && (options.width <= 0.0f || options.height <= 0.0f)) {
        return "--nine-slice needs --size W H with positive sizes";
    }
    return {};
}

}  // namespace view
