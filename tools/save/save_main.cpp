// picture-cross-save: prints a "players.save" as XML and writes one back
// from that XML, byte for byte what the game's own save writes.
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/player/save_file.h"
#include "engine/resources/xml_values.h"
#include "game/puzzle/gg_player.h"
#include "tools/save/players_xml.h"

namespace {

using namespace TAV;

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: picture-cross-save dump FILE [--version N] [--inapp]\n"
    "       picture-cross-save restore XML OUT [--version N] [--inapp]\n"
    "\n"
    "dump     prints every profile of the save FILE as XML: a \"players\" element\n"
    "         (attribute \"current\": the current profile) with one \"player\" each.\n"
    "restore  writes the save OUT from such XML, as the game's own save would.\n"
    "\n"
    "--version N  save version: 65792 (default) has maxScore in the statistics,\n"
    "             65536 is the older layout without it. A file that does not fit\n"
    "             the layout of N is read with the other layout when that fits.\n"
    "--inapp      pack records carry the lock fields of in-app editions.\n"
    "\n"
    "Exit status: 0 done, 1 damaged or unreadable input or a failed write,\n"
    "2 wrong usage.\n";

struct ToolOptions {
    std::string command;
    std::vector<std::string> files;
    SaveFormat format;
    bool help = false;
};

int usageError(const std::string& message) {
    std::fprintf(stderr, "picture-cross-save: %s\n\n%s", message.c_str(), kUsage);
    return kExitUsage;
}

int parseVersion(const char* text, SaveFormat& format) {
    const int version = parseInt(text);
    if (version != kSaveVersionCurrent && version != kSaveVersionWithoutMaxScore) {
        return usageError("--version must be 65792 or 65536");
    }
    format.version = version;
    return kExitDone;
}

int checkArguments(const ToolOptions& options) {
    if (options.help) {
        return kExitDone;
    }
    if (options.command == "dump" && options.files.size() == 1) {
        return kExitDone;
    }
    if (options.command == "restore" && options.files.size() == 2) {
        return kExitDone;
    }
    return usageError("expected \"dump FILE\" or \"restore XML OUT\"");
}

int parseArguments(int argc, char** argv, ToolOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--inapp") {
            options.format.inAppEdition = true;
        } else if (argument == "--version") {
            if (i + 1 >= argc) return usageError("--version needs a value");
            if (parseVersion(argv[++i], options.format) != kExitDone) return kExitUsage;
        } else if (argument.starts_with("-")) {
            return usageError("unknown option " + std::string(argument));
        } else if (options.command.empty()) {
            options.command = argument;
        } else {
            options.files.emplace_back(argument);
        }
    }
    return checkArguments(options);
}

int dump(const ToolOptions& options) {
    const std::string& path = options.files[0];
    std::vector<uint8_t> bytes;
    std::string error;
    const int readResult = readWholeFile(path, bytes, error);
    if (readResult != kFileOk) {
        std::fprintf(stderr, "picture-cross-save: %s\n",
                     readResult == kFileMissing ? ("no file \"" + path + "\"").c_str() : error.c_str());
        return kExitFailed;
    }
    SaveContents contents;
    const DecodeReport report = decodeSave(bytes, options.format, &game::GG_PLAYER::create, contents);
    if (report.usedOtherLayout) {
        std::fprintf(stderr, "picture-cross-save: \"%s\" fits the layout of save version %d, read with it\n",
                     path.c_str(), report.layout.version);
    }
    pugi::xml_document document;
    save_tool::writePlayersXml(contents, report.layout, document);
    std::ostringstream text;
    document.save(text, "\t");
    std::fputs(text.str().c_str(), stdout);
    if (report.result != kDecodeWhole) {
        std::fprintf(stderr, "picture-cross-save: \"%s\" is damaged: %s; printed the %zu whole profiles before it\n",
                     path.c_str(), report.damage.c_str(), contents.profiles.size());
        return kExitFailed;
    }
    return kExitDone;
}

int restore(const ToolOptions& options) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(options.files[0].c_str());
    if (!parsed) {
        std::fprintf(stderr, "picture-cross-save: \"%s\": %s at byte %lld\n", options.files[0].c_str(),
                     parsed.description(), static_cast<long long>(parsed.offset));
        return kExitFailed;
    }
    SaveContents contents;
    std::string error;
    if (save_tool::readPlayersXml(document, options.format, contents, error) != 1) {
        std::fprintf(stderr, "picture-cross-save: \"%s\": %s\n", options.files[0].c_str(), error.c_str());
        return kExitFailed;
    }
    const std::vector<uint8_t> bytes = encodeSave(contents.currentName, contents.profiles, options.format);
    if (replaceFileSafely(options.files[1], bytes, error) != kFileOk) {
        std::fprintf(stderr, "picture-cross-save: %s\n", error.c_str());
        return kExitFailed;
    }
    return kExitDone;
}

}  // namespace

int main(int argc, char** argv) {
    ToolOptions options;
    if (parseArguments(argc, argv, options) != kExitDone) {
        return kExitUsage;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return kExitDone;
    }
    return options.command == "dump" ? dump(options) : restore(options);
}
