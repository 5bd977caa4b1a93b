// Reading and checking the command line of picture-cross-view.
#include "tools/view/view_options.h"

#include <iterator>
#include <string_view>

#include "engine/resources/xml_values.h"

namespace view {

const char* const kUsage =
    "usage: picture-cross-view --sprite NAME [--frame N] --out FILE.png [options]\n"
    "       picture-cross-view --nine-slice NAME --size W H --out FILE.png [options]\n"
    "       picture-cross-view --text TEXT --font NAME --out FILE.png [--align N] [options]\n"
    "       picture-cross-view --particles NAME --seconds S --out FILE.png [options]\n"
    "       picture-cross-view --window NAME --out FILE.png [--seconds S] [--type TEXT]\n"
    "                          [--progress F] [--check-textures] [options]\n"
    "\n"
    "Draws one picture through the OpenGL device and writes the 1024 x 768\n"
    "screen as a PNG.\n"
    "\n"
    "--sprite NAME      a sprite description (resource name, e.g. \"data/share/main/other\n"
    "                   gCursor.xml\"): its root element is read as the sprite; with an\n"
    "                   \"ANIMATION\" child it is an animation and --frame N (default 0)\n"
    "                   chooses the frame shown. A description without \"POS\" or\n"
    "                   \"TRANSFORM\" is placed at the centre of the screen.\n"
    "--nine-slice NAME  a nine-slice description (its root element's \"ul\" ... \"dr\"\n"
    "                   attributes), drawn W x H pixels at the centre of the screen.\n"
    "--text TEXT        UTF-8 text in the font NAME of the catalogue\n"
    "                   \"data/share/font fonts.xml\", aligned by hot spot N (0..8,\n"
    "                   default 4) at the centre of the screen.\n"
    "--particles NAME   a particle description (its root element), emitting for S\n"
    "                   seconds of simulated time at 60 frames a second; the\n"
    "                   particles alive then are drawn.\n"
    "--window NAME      a window description (e.g. \"data/share/samples gui_sample.xml\"),\n"
    "                   built by a window manager that knows the engine's window\n"
    "                   classes (\"_type\" G_WINDOW_SIMPLE, G_WINDOW_CONFIRM or\n"
    "                   G_WINDOW_EDITBOX) and opened; frames run at 60 a second\n"
    "                   for S seconds (default: until the way in has ended).\n"
    "--type TEXT        with --window: once the way in has ended, clicks the\n"
    "                   window's first line box and types the UTF-8 TEXT into it.\n"
    "--progress F       with --window: every progress bar, animation bar and\n"
    "                   simple slider shows the fraction F (0..1).\n"
    "--level NAME       the gameplay scene with a level (resource name, e.g.\n"
    "                   \"data/share/levels heart.xml\"), after S seconds (default 1).\n"
    "--open R,C,R,C[,T] with --level: opens the line of cells from (R, C) to (R, C)\n"
    "                   with tool T (1 fill, the default; 0 cross); repeatable.\n"
    "--check-textures   with --window: lists every control that draws the\n"
    "                   renderer's default texture (a picture the resources do\n"
    "                   not hold); the PNG is written all the same, and the exit\n"
    "                   status is 3 when there is any.\n"
    "\n"
    "Options:\n"
    "--resources DIR    the Resources folder to read (default: the one beside this\n"
    "                   program). Every folder and zip archive in it is loaded as a\n"
    "                   repository.\n"
    "--password TEXT    password of the zip archives (default: the build's).\n"
    "--help             this text.\n"
    "\n"
    "Without a DISPLAY the program draws through SDL's offscreen driver.\n"
    "Exit status: 0 written, 1 nothing could be drawn or written, 2 wrong usage,\n"
    "3 written but a control draws the default texture (--check-textures).\n";

namespace {

constexpr int kLastHotSpot = 8;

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
        return true;
    }

private:
    int argc_;
    char** argv_;
    int index_ = 1;
};

std::string chooseMode(ViewOptions& options, ViewMode mode) {
    if (options.mode != ViewMode::None && options.mode != mode) {
        return "choose one of --sprite, --nine-slice, --text, --particles, --window and --level";
    }
    options.mode = mode;
    return {};
}

std::string readOption(std::string_view name, ArgumentReader& reader, ViewOptions& options) {
    std::string value;
    const auto needValue = [&]() -> std::string {
        return reader.value(value) ? std::string() : std::string(name) + " needs a value";
    };
    if (name == "--help") {
        options.help = true;
        return {};
    }
    if (name == "--check-textures") {
        options.checkTextures = true;
        return {};
    }
    if (std::string missing = needValue(); !missing.empty()) {
        return missing;
    }
    if (name == "--sprite" || name == "--nine-slice") {
        options.description = value;
        return chooseMode(options, name == "--sprite" ? ViewMode::Sprite : ViewMode::NineSlice);
    }
    if (name == "--particles" || name == "--window") {
        options.description = value;
        return chooseMode(options, name == "--window" ? ViewMode::Window : ViewMode::Particles);
    }
    if (name == "--level") {
        options.description = value;
        return chooseMode(options, ViewMode::Level);
    }
    if (name == "--open") {
        options.selections.push_back(value);
        return {};
    }
    if (name == "--type") {
        options.typed = value;
        return {};
    }
    if (name == "--progress") {
        options.progress = TAV::parseFloat(value);
        return options.progress >= 0.0f && options.progress <= 1.0f ? "" : "--progress takes a fraction 0..1";
    }
    if (name == "--seconds") {
        options.secondsGiven = true;
        options.seconds = TAV::parseFloat(value);
        return options.seconds >= 0.0f ? "" : "--seconds takes a time of 0 or more";
    }
    if (name == "--text") {
        options.text = value;
        return chooseMode(options, ViewMode::Text);
    }
    if (name == "--size") {
        options.width = TAV::parseFloat(value);
        if (!reader.value(value)) {
            return "--size needs a width and a height";
        }
        options.height = TAV::parseFloat(value);
        return {};
    }
    if (name == "--frame") {
        options.frame = TAV::parseInt(value);
        return {};
    }
    if (name == "--align") {
        options.alignment = TAV::parseInt(value);
        return options.alignment >= 0 && options.alignment <= kLastHotSpot ? "" : "--align takes 0..8";
    }
    std::string* const targets[] = {&options.font, &options.out, &options.resources, &options.password};
    const std::string_view names[] = {"--font", "--out", "--resources", "--password"};
    for (size_t i = 0; i < std::size(names); ++i) {
        if (name == names[i]) {
            *targets[i] = value;
            return {};
        }
    }
    return "unknown option " + std::string(name);
}

std::string checkComplete(const ViewOptions& options) {
    if (options.help) {
        return {};
    }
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
    const bool windowOptions = !options.typed.empty() || options.progress >= 0.0f || options.checkTextures;
    if (windowOptions && options.mode != ViewMode::Window) {
        return "--type, --progress and --check-textures go with --window";
    }
    if (options.mode == ViewMode::NineSlice && (options.width <= 0.0f || options.height <= 0.0f)) {
        return "--nine-slice needs --size W H with positive sizes";
    }
    return {};
}

}  // namespace

std::string parseViewOptions(int argc, char** argv, ViewOptions& options) {
    ArgumentReader reader(argc, argv);
    while (reader.more()) {
        if (std::string complaint = readOption(reader.next(), reader, options); !complaint.empty()) {
            return complaint;
        }
    }
    return checkComplete(options);
}

}  // namespace view
