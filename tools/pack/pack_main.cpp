// picture-cross-pack: packs a folder's files into a zip archive, protected by
// traditional zip encryption when a password is given. The same folder packs
// to the same bytes when no password is used (encryption headers are random).
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/runtime/zip_archive.h"

namespace {

constexpr int kExitPacked = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: picture-cross-pack FOLDER OUT.zip [--password P]\n"
    "\n"
    "Packs every file under FOLDER (recursively, in sorted order, with \"/\" paths\n"
    "and fixed timestamps) into the zip archive OUT.zip, replacing it. With\n"
    "--password every entry is protected with traditional zip encryption.\n"
    "\n"
    "Exit status: 0 packed, 1 packing failed, 2 wrong usage.\n";

struct PackOptions {
    std::string folder;
    std::string archive;
    std::string password;
    bool help = false;
};

int usageError(const std::string& message) {
    std::fprintf(stderr, "picture-cross-pack: %s\n\n%s", message.c_str(), kUsage);
    return kExitUsage;
}

int parseArguments(int argc, char** argv, PackOptions& options) {
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--password") {
            if (i + 1 >= argc) return usageError("--password needs a value");
            options.password = argv[++i];
            if (options.password.empty()) return usageError("the password is empty");
        } else if (argument.starts_with("-")) {
            return usageError("unknown option " + std::string(argument));
        } else if (positional < 2) {
            (positional++ == 0 ? options.folder : options.archive) = argument;
        } else {
            return usageError("too many arguments");
        }
    }
    if (!options.help && positional < 2) return usageError("FOLDER and OUT.zip are needed");
    return kExitPacked;
}

int pack(const PackOptions& options) {
    std::error_code ec;
    if (!std::filesystem::is_directory(options.folder, ec)) {
        std::fprintf(stderr, "picture-cross-pack: \"%s\" is not a folder\n", options.folder.c_str());
        return kExitFailed;
    }
    std::string error;
    // The archive may be written inside the folder; it never packs itself.
    if (TAV::writeZipArchive(options.folder, options.archive, options.password, options.archive,
                             error) != TAV::kZipOk) {
        std::fprintf(stderr, "picture-cross-pack: %s\n", error.c_str());
        return kExitFailed;
    }
    return kExitPacked;
}

}  // namespace

int main(int argc, char** argv) {
    PackOptions options;
    const int parsed = parseArguments(argc, argv, options);
    if (parsed != kExitPacked) return parsed;
    if (options.help) {
        std::fputs(kUsage, stdout);
        return kExitPacked;
    }
    return pack(options);
}
