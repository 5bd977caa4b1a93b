// Reading and checking the command line of picture-cross-bake.
#include "tools/bake/bake_options.h"

#include <string_view>

namespace bake {

const char* const kBakeUsage =
    "usage: picture-cross-bake --assets DIR --out RESOURCES --password P [--cache DIR] [--stamp FILE]\n"
    "\n"
    "Makes every picture, bitmap font, sound and string workbook of the game\n"
    "from the sources in DIR (assets/) and assembles the Resources folder:\n"
    "descriptions copied from DIR/resources, \"data/share/main/other\" and\n"
    "\"data/share/image/gui\" packed as zip archives under traditional zip\n"
    "encryption with password P, the other repositories as folders, one\n"
    "language folder \"data/LANG\" per DIR/strings/LANG.tsv. Only files whose\n"
    "bytes changed are rewritten; the same sources always give the same bytes.\n"
    "\n"
    "--cache DIR   keeps encoded sounds by content hash (default: RESOURCES/../.bake-cache)\n"
    "--stamp FILE  touched after a successful bake (for the build)\n"
    "--help        this text\n"
    "\n"
    "Exit status: 0 baked, 1 baking failed, 2 wrong usage.\n";

namespace {

std::filesystem::path* pathOption(std::string_view name, BakeOptions& options) {
    if (name == "--assets") return &options.assets;
    if (name == "--out") return &options.resources;
    if (name == "--cache") return &options.cache;
    if (name == "--stamp") return &options.stamp;
    return nullptr;
}

}  // namespace

std::string parseBakeOptions(int argc, char** argv, BakeOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view name(argv[i]);
        if (name == "--help" || name == "-h") {
            options.help = true;
            return {};
        }
        if (i + 1 >= argc) return std::string(name) + " needs a value";
        if (name == "--password") {
            options.password = argv[++i];
        } else if (std::filesystem::path* path = pathOption(name, options)) {
            *path = argv[++i];
        } else {
            return "unknown option " + std::string(name);
        }
    }
    if (options.assets.empty() || options.resources.empty()) return "--assets and --out are required";
    if (options.password.empty()) return "--password is required: the archives are always protected";
    if (options.cache.empty()) options.cache = options.resources.parent_path() / ".bake-cache";
    return {};
}

}  // namespace bake
