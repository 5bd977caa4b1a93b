// picture-cross-save: prints a "players.save" as XML and writes one back
// from that XML, byte for byte what the game's own save writes.
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/player/save_file.h"
#include "engine/runtime/regular_file.h"
#include "engine/resources/xml_values.h"
#include "game/puzzle/records/gg_player.h"
#include "tools/common/argument_reader.h"
#include "tools/common/exit_status.h"
#include "tools/common/tool_main.h"
#include "tools/save/players_xml.h"

namespace {

using namespace TAV;

// Prefixes every message and names the tool in its usage text.
constexpr const char* kToolName = "picture-cross-save";
// Several times the XML of the largest save the game reads; a pipe, a device
// or a larger file is refused before it is read.
constexpr uintmax_t kMaxProfilesXmlBytes = uintmax_t{256} << 20;

// command is the first positional word and files are the rest; format gathers --version and
// --inapp before the command runs.
struct ToolOptions {
    std::string command;
    std::vector<std::string> files;
    SaveFormat format;
};

// Only the two save-version constants are accepted. For any other value parseInt returns, the call
// fails and format keeps its previous version.
bool applyVersion(std::string_view text, SaveFormat& format, std::string& error) {
    const int version = parseInt(text);
    if (version != kSaveVersionCurrent && version != kSaveVersionWithoutMaxScore) {
        error = "--version must be 65792 or 65536";
        return false;
    }
    format.version = version;
    return true;
}

// The option callbacks capture options by reference, so options must outlive the reader; runSave
// keeps both as locals of one call.
tool::ArgumentReader makeReader(ToolOptions& options) {
    return tool::ArgumentReader(
        {kToolName, "dump FILE [--version N] [--inapp]\nrestore XML OUT [--version N] [--inapp]",
         "dump     prints every profile of the save FILE as XML: a \"players\" element\n"
         "         (attribute \"current\": the current profile) with one \"player\" each.\n"
         "restore  writes the save OUT from such XML, as the game's own save would.\n",
         ""},
        {{"--version", "N",
          "save version: 65792 (default) has maxScore in the statistics,\n"
          "65536 is the older layout without it. A file that does not fit\n"
          "the layout of N is read with the other layout when that fits.",
          [&options](std::string_view value, std::string& error) {
              return applyVersion(value, options.format, error);
          }},
         {"--inapp", "", "pack records carry the lock fields of in-app editions",
          [&options](std::string_view, std::string&) {
              options.format.inAppEdition = true;
              return true;
          }}});
}

// The file counts are exact: "dump" with two files, or "restore" with one, is refused like an
// unknown command.
bool fitsACommand(const ToolOptions& options) {
    return (options.command == "dump" && options.files.size() == 1) ||
           (options.command == "restore" && options.files.size() == 2);
}

// A missing file gets its own message; any other read failure prints the reader's error.
int dump(const ToolOptions& options) {
    const std::string& path = options.files[0];
    std::vector<uint8_t> bytes;
    std::string error;
    const int readResult = readWholeFile(path, bytes, error);
    if (readResult != kFileOk) {
        std::fprintf(stderr, "%s: %s\n", kToolName,
                     readResult == kFileMissing ? ("no file \"" + path + "\"").c_str() : error.c_str());
        return tool::kExitFailed;
    }
    SaveContents contents;
    // decodeSave may fall back to the other layout, and report.layout names the one used. That
    // layout, not options.format, shapes the XML, so the printed fields match the file.
    const DecodeReport report = decodeSave(bytes, options.format, &game::GG_PLAYER::create, contents);
    if (report.usedOtherLayout) {
        std::fprintf(stderr, "%s: \"%s\" fits the layout of save version %d, read with it\n", kToolName, path.c_str(),
                     report.layout.version);
    }
    pugi::xml_document document;
    save_tool::writePlayersXml(contents, report.layout, document);
    std::ostringstream text;
    document.save(text, "\t");
    std::fputs(text.str().c_str(), stdout);
    // Even a damaged file prints the whole profiles decoded before the damage. Stdout then holds
    // partial XML while the exit status reports failure.
    if (report.result != kDecodeWhole) {
        std::fprintf(stderr, "%s: \"%s\" is damaged: %s; printed the %zu whole profiles before it\n", kToolName,
                     path.c_str(), report.damage.c_str(), contents.profiles.size());
        return tool::kExitFailed;
    }
    return tool::kExitDone;
}

// The XML is read with a size ceiling and parsed before anything is written. The save is encoded
// with options.format only, so an XML dumped through the other layout needs a matching --version
// to come back in that layout.
int restore(const ToolOptions& options) {
    std::vector<uint8_t> text;
    std::string readError;
    if (readRegularFile(options.files[0], kMaxProfilesXmlBytes, text, readError) != RegularFileRead::Ok) {
        std::fprintf(stderr, "%s: %s\n", kToolName, readError.c_str());
        return tool::kExitFailed;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        // The parse offset is the byte at which pugixml stopped, printed next to its description.
        std::fprintf(stderr, "%s: \"%s\": %s at byte %lld\n", kToolName, options.files[0].c_str(), parsed.description(),
                     static_cast<long long>(parsed.offset));
        return tool::kExitFailed;
    }
    SaveContents contents;
    std::string error;
    if (save_tool::readPlayersXml(document, options.format, contents, error) != 1) {
        std::fprintf(stderr, "%s: \"%s\": %s\n", kToolName, options.files[0].c_str(), error.c_str());
        return tool::kExitFailed;
    }
    const std::vector<uint8_t> bytes = encodeSave(contents.currentName, contents.profiles, options.format);
    // OUT is touched only after the read, the parse and the XML check have all succeeded.
    if (replaceFileSafely(options.files[1], bytes, error) != kFileOk) {
        std::fprintf(stderr, "%s: %s\n", kToolName, error.c_str());
        return tool::kExitFailed;
    }
    return tool::kExitDone;
}

int runSave(int argc, char** argv) {
    ToolOptions options;
    const tool::ArgumentReader reader = makeReader(options);
    std::vector<std::string> positional;
    // A non-negative status means the reader has already ended the run, as for help or a bad
    // option, and that status is returned as is.
    if (const int status = tool::outcomeStatus(reader.read(argc, argv, positional)); status >= 0) {
        return status;
    }
    if (!positional.empty()) {
        options.command = positional.front();
        options.files.assign(positional.begin() + 1, positional.end());
    }
    if (!fitsACommand(options)) {
        return reader.usageError("expected \"dump FILE\" or \"restore XML OUT\"");
    }
    return options.command == "dump" ? dump(options) : restore(options);
}

}  // namespace

// runTool runs the tool under kToolName and turns its result into the exit status.
int main(int argc, char** argv) {
    return tool::runTool(kToolName, [&] { return runSave(argc, argv); });
}
