// picture-cross-pack: packs a folder's files into a zip archive, protected by
// traditional zip encryption when a password is given. The same folder packs
// to the same bytes when no password is used (encryption headers are random).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/zip_archive.h"
#include "tools/common/argument_reader.h"
#include "tools/common/exit_status.h"
#include "tools/common/tool_main.h"

namespace {

constexpr const char* kToolName = "picture-cross-pack";
// FOLDER and OUT.zip.
constexpr std::size_t kPositionalCount = 2;

// An empty password means no encryption. The flag rejects an empty value, so the password is empty
// only when --password was not given.
struct PackOptions {
    std::string folder;
    std::string archive;
    std::string password;
};

// The flag handler keeps a reference to `options`, so the reader must not outlive it; in runPack
// both are locals of the same call.
tool::ArgumentReader makeReader(PackOptions& options) {
    return tool::ArgumentReader({kToolName, "FOLDER OUT.zip [--password P]",
                                 "Packs every file under FOLDER (recursively, in sorted order, with \"/\" paths\n"
                                 "and fixed timestamps) into the zip archive OUT.zip, replacing it.\n",
                                 ""},
                                {{"--password", "P", "protects every entry with traditional zip encryption",
                                  [&options](std::string_view value, std::string& error) {
                                      if (value.empty()) {
                                          error = "the password is empty";
                                          return false;
                                      }
                                      options.password = value;
                                      return true;
                                  }}});
}

int pack(const PackOptions& options) {
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path as "not a folder" instead of
    // throwing.
    if (!std::filesystem::is_directory(options.folder, ec)) {
        std::fprintf(stderr, "%s: \"%s\" is not a folder\n", kToolName, options.folder.c_str());
        return tool::kExitFailed;
    }
    std::string error;
    // The archive may be written inside the folder; it never packs itself.
    if (TAV::writeZipArchive(options.folder, options.archive, options.password, options.archive, error) !=
        TAV::kZipOk) {
        // The archive writer's own message is printed after the tool's name.
        std::fprintf(stderr, "%s: %s\n", kToolName, error.c_str());
        return tool::kExitFailed;
    }
    return tool::kExitDone;
}

// The flags are applied while reading, and the positional arguments afterwards. A status of zero
// or more (help shown, or wrong usage) ends the run with that status, and a negative one goes on
// to packing.
int runPack(int argc, char** argv) {
    PackOptions options;
    const tool::ArgumentReader reader = makeReader(options);
    std::vector<std::string> positional;
    if (const int status = tool::outcomeStatus(reader.read(argc, argv, positional)); status >= 0) {
        return status;
    }
    // Exactly two positional arguments are accepted; one or three are both usage errors.
    if (positional.size() != kPositionalCount) {
        return reader.usageError("FOLDER and OUT.zip are needed, and nothing else");
    }
    options.folder = positional[0];
    options.archive = positional[1];
    return pack(options);
}

}  // namespace

// The packing runs inside tool::runTool under the tool's name, and its return value becomes the
// exit status.
int main(int argc, char** argv) {
    return tool::runTool(kToolName, [&] { return runPack(argc, argv); });
}
