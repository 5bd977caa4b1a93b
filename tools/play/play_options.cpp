// Reading picture-cross-play's arguments.
#include "tools/play/play_options.h"

#include <string_view>
#include <vector>

#include "engine/resources/xml_values.h"
#include "tools/common/argument_reader.h"

namespace play {

namespace {

// GROUP and NAME.
constexpr std::size_t kPositionalCount = 2;

// Copies the value into `target` and always succeeds, empty values included. `target` is held by
// reference and must outlive the reader.
tool::Flag textFlag(const char* name, const char* valueName, const char* help, std::string& target) {
    return {name, valueName, help, [&target](std::string_view value, std::string&) {
                target = value;
                return true;
            }};
}

tool::ArgumentReader makeReader(PlayOptions& options) {
    return tool::ArgumentReader(
        {kToolName, "[--resources DIR] GROUP NAME [--wav FILE] [--seconds S]",
         "Plays the sound NAME of the group GROUP of the catalogue\n"
         "\"data/share/main/other sound.xml\" the way the game does, until it ends.\n",
         ""},
        {textFlag("--resources", "DIR", "the game's Resources folder (default: ./Resources)", options.resources),
         textFlag("--wav", "FILE", "record to FILE (16-bit stereo WAV) instead of the sound card", options.wavFile),
         {"--seconds", "S", "stop after S seconds", [&options](std::string_view value, std::string& error) {
              // Only values that parse to more than 0 are accepted, so the default of 0 stays the
              // only way to mean "until the sound ends".
              options.seconds = TAV::parseFloat(value);
              if (options.seconds > 0.0) {
                  return true;
              }
              error = "--seconds needs a positive number";
              return false;
          }}});
}

}  // namespace

// The flags are applied while reading. The result is -1 only once exactly two positional arguments
// have been stored as group and name.
int readPlayOptions(int argc, char** argv, PlayOptions& options) {
    const tool::ArgumentReader reader = makeReader(options);
    std::vector<std::string> positional;
    if (const int status = tool::outcomeStatus(reader.read(argc, argv, positional)); status >= 0) {
        return status;
    }
    if (positional.size() != kPositionalCount) {
        return reader.usageError("GROUP and NAME are required, and nothing else");
    }
    options.group = positional[0];
    options.name = positional[1];
    return -1;
}

}  // namespace play
