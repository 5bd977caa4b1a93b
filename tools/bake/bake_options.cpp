// Reading and checking the command line of picture-cross-bake.
#include "tools/bake/bake_options.h"

#include <string_view>
#include <vector>

#include "tools/common/argument_reader.h"

namespace bake {

namespace {

// The handler refuses an empty value and otherwise builds a Target from the text, so one helper
// fills both path members and string members. The lambda holds a reference to `target`, so the
// options object must outlive the reader.
template <typename Target>
tool::Flag valueFlag(const char* name, const char* valueName, const char* help, Target& target) {
    return {name, valueName, help, [&target, name](std::string_view value, std::string& error) {
                if (value.empty()) {
                    error = std::string(name) + " needs a value that is not empty";
                    return false;
                }
                target = Target(value);
                return true;
            }};
}

// Each flag writes straight into its member of `options` while the command line is read.
tool::ArgumentReader makeReader(BakeOptions& options) {
    return tool::ArgumentReader(
        {kToolName, "--assets DIR --out RESOURCES --password P [--cache DIR] [--stamp FILE]",
         "Makes every picture, bitmap font, sound and string workbook of the game\n"
         "from the sources in DIR (assets/) and assembles the Resources folder:\n"
         "descriptions copied from DIR/resources, \"data/share/main/other\" and\n"
         "\"data/share/image/gui\" packed as zip archives under traditional zip\n"
         "encryption with password P, the other repositories as folders, one\n"
         "language folder \"data/LANG\" per DIR/strings/LANG.tsv. Only files whose\n"
         "bytes changed are rewritten; the same sources always give the same bytes.\n",
         ""},
        {valueFlag("--assets", "DIR", "the sources (assets/); required", options.assets),
         valueFlag("--out", "RESOURCES", "the Resources folder to fill; required", options.resources),
         valueFlag("--password", "P", "the password of the archives; required", options.password),
         valueFlag("--cache", "DIR", "keeps encoded sounds by content hash\n(default: RESOURCES/../.bake-cache)",
                   options.cache),
         valueFlag("--stamp", "FILE", "touched after a successful bake (for the build)", options.stamp)});
}

}  // namespace

int readBakeOptions(int argc, char** argv, BakeOptions& options) {
    const tool::ArgumentReader reader = makeReader(options);
    std::vector<std::string> positional;
    // The reader's outcome has the same meaning as this function's result: any non-negative status
    // ends the run here.
    if (const int status = tool::outcomeStatus(reader.read(argc, argv, positional)); status >= 0) {
        return status;
    }
    // Only the first stray argument is named in the message.
    if (!positional.empty())
        return reader.usageError("unexpected argument " + positional.front());
    if (options.assets.empty() || options.resources.empty())
        return reader.usageError("--assets and --out are required");
    // An empty password is refused here as well as an empty value in the handler, because
    // --password may be missing altogether.
    if (options.password.empty()) {
        return reader.usageError("--password is required: the archives are always protected");
    }
    // With no --cache, the cache sits beside the Resources folder: for --out build/Resources it
    // becomes build/.bake-cache.
    if (options.cache.empty())
        options.cache = options.resources.parent_path() / ".bake-cache";
    return -1;
}

}  // namespace bake
