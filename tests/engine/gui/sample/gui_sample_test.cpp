// The GUI sample window ("data/share/samples gui_sample.xml") drawn by
// picture-cross-view from the baked run folder: every control finds its
// picture, and a name typed into the line box shows in it. Also that the
// tool's texture check does report a picture the resources lack.
#include <gtest/gtest.h>

#include <spawn.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

// Declared here so that posix_spawn can hand the tool the test process's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The window description given to the tool with --window in the first two tests.
constexpr const char* kSample = "data/share/samples gui_sample.xml";
// Exit codes of the view tool: 0 once the picture is written, 3 when --check-textures finds a
// control whose texture cannot be found, as the last test expects.
constexpr int kExitWritten = 0;
constexpr int kExitDefaultTexture = 3;

// The sample's line box on the 1024 x 768 screen: 320 x 44 around
// (622, 264), the window's centre (512, 384) plus its position (110, -120).
constexpr int kBoxLeft = 462;
// Worked from the centre: left 622 - 320 / 2 = 462, top 264 - 44 / 2 = 242, so the scan covers
// columns 462..781 and rows 242..285.
constexpr int kBoxTop = 242;
constexpr int kBoxWidth = 320;
constexpr int kBoxHeight = 44;
// Three glyphs of the body font span well over this; a lone caret does not.
constexpr int kLeastTypedWidth = 24;
// A pixel counts as changed only if its red, green or blue differs by more than 24 levels, so
// small rendering noise between two runs is not taken for typed text.
constexpr int kChannelSlack = 24;

// RGBA pixels of a loaded PNG, four bytes each, row after row; width and height stay 0 and the
// buffer empty when loading fails.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // Indexes both pictures with this picture's width, so the caller must ensure both have the
    // same size and that (x, y) lies inside them; alpha is not compared.
    bool differs(const Picture& other, int x, int y) const {
        // For example (462, 242) in a 1024-wide picture starts at byte (242 * 1024 + 462) * 4.
        const size_t at = (static_cast<size_t>(y) * width + x) * 4;
        for (size_t channel = 0; channel < 3; ++channel) {
            // The uint8_t channels are promoted to int before subtracting, so the difference can
            // be negative and std::abs gives its size.
            if (std::abs(rgba[at + channel] - other.rgba[at + channel]) > kChannelSlack)
                return true;
        }
        return false;
    }
};

class GuiSampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TAV::testing::TemporaryFolder>("pc_gui_sample_");
        root_ = folder_->path();
    }

    // Arguments are taken by value so the tool's path can be put in front; argv points into these
    // strings, which live until waitpid returns. Returns -1 if the spawn fails or the tool does
    // not exit normally.
    int runTool(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), PC_VIEW_TOOL);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        // posix_spawn needs argv ended by a null pointer; it runs argv[0] as given, without a PATH
        // search.
        argv.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            return -1;
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static Picture load(const fs::path& file) {
        Picture picture;
        int channels = 0;
        // Asking stb for 4 channels makes the buffer width * height * 4 bytes whatever the file
        // holds.
        stbi_uc* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
        if (data != nullptr) {
            picture.rgba.assign(data, data + static_cast<size_t>(picture.width) * picture.height * 4);
            stbi_image_free(data);
        }
        return picture;
    }

    std::unique_ptr<TAV::testing::TemporaryFolder> folder_;
    fs::path root_;
};

TEST_F(GuiSampleTest, EveryControlFindsItsPicture) {
    EXPECT_EQ(runTool({"--window", kSample, "--check-textures", "--out", (root_ / "sample.png").string()}),
              kExitWritten);
}

TEST_F(GuiSampleTest, TypedNameShowsInTheLineBox) {
    const fs::path typed = root_ / "typed.png";
    const fs::path empty = root_ / "empty.png";
    ASSERT_EQ(runTool({"--window", kSample, "--type", "Ada", "--out", typed.string()}), kExitWritten);
    ASSERT_EQ(runTool({"--window", kSample, "--out", empty.string()}), kExitWritten);
    const Picture withName = load(typed);
    const Picture without = load(empty);
    // Checking the widths first also catches a picture that failed to load, which would otherwise
    // be indexed while empty.
    ASSERT_EQ(withName.width, 1024);
    ASSERT_EQ(without.width, 1024);
    // Starting first past the right edge and last before the left edge means no changed pixel
    // leaves a span of 461 - 782 + 1 = -320, which fails the check below.
    int firstColumn = kBoxLeft + kBoxWidth;
    int lastColumn = kBoxLeft - 1;
    for (int y = kBoxTop; y < kBoxTop + kBoxHeight; ++y) {
        for (int x = kBoxLeft; x < kBoxLeft + kBoxWidth; ++x) {
            if (withName.differs(without, x, y)) {
                firstColumn = std::min(firstColumn, x);
                lastColumn = std::max(lastColumn, x);
            }
        }
    }
    EXPECT_GE(lastColumn - firstColumn + 1, kLeastTypedWidth) << "no typed name in the line box";
}

TEST_F(GuiSampleTest, CheckReportsAMissingPicture) {
    // A small resource tree whose single image names a texture that is never written.
    const fs::path description = root_ / "Resources" / "data" / "win" / "window.xml";
    fs::create_directories(description.parent_path());
    std::ofstream(description) << R"(<G_WINDOW _type="G_WINDOW_SIMPLE" _name="W" _typeOpen="SH_MOMENTAL">
        <GUI><IMAGE ID="1" TEXTURE="data/win missing.png"/></GUI></G_WINDOW>)";
    // The window path is looked up under the --resources folder rather than the baked run folder.
    EXPECT_EQ(runTool({"--window", "data/win window.xml", "--check-textures", "--resources",
                       (root_ / "Resources").string(), "--out", (root_ / "missing.png").string()}),
              kExitDefaultTexture);
}

}  // namespace
