// Parsing picture-cross-play's arguments.
#include "tools/play/play_options.h"

#include <string_view>

#include "engine/resources/xml_values.h"

namespace play {

const char* const kPlayUsage =
    "Usage: picture-cross-play [--resources DIR] GROUP NAME [--wav FILE] [--seconds S]\n"
    "Plays the sound NAME of the group GROUP of the catalogue\n"
    "\"data/share/main/other sound.xml\" the way the game does, until it ends.\n"
    "  --resources DIR  the game's Resources folder (default: ./Resources)\n"
    "  --wav FILE       record to FILE (16-bit stereo WAV) instead of the sound card\n"
    "  --seconds S      stop after S seconds\n"
    "  --help           this text\n";

namespace {

bool takeValue(int argc, char** argv, int& index, std::string& value, std::string& error) {
    if (index + 1 >= argc) {
        error = std::string(argv[index]) + " needs a value";
        return false;
    }
    value = argv[++index];
    return true;
}

}  // namespace

int parsePlayOptions(int argc, char** argv, PlayOptions& options, std::string& error) {
    std::string seconds;
    std::string* positional[] = {&options.group, &options.name};
    int positionalCount = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        bool ok = true;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            return 1;
        } else if (argument == "--resources") {
            ok = takeValue(argc, argv, i, options.resources, error);
        } else if (argument == "--wav") {
            ok = takeValue(argc, argv, i, options.wavFile, error);
        } else if (argument == "--seconds") {
            ok = takeValue(argc, argv, i, seconds, error);
        } else if (argument.starts_with("--") || positionalCount == 2) {
            error = "unexpected argument " + std::string(argument);
            ok = false;
        } else {
            *positional[positionalCount++] = argument;
        }
        if (!ok) {
            return -1;
        }
    }
    if (positionalCount != 2) {
        error = "GROUP and NAME are required";
        return -1;
    }
    options.seconds = seconds.empty() ? 0.0 : TAV::parseFloat(seconds);
    if (!seconds.empty() && options.seconds <= 0.0) {
        error = "--seconds needs a positive number";
        return -1;
    }
    return 1;
}

}  // namespace play
