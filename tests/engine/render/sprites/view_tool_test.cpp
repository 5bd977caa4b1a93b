// picture-cross-view drawing for real: a fixture sprite, an animation frame
// and a fixture text rendered from a private Resources folder, with the
// PNG's pixels checked at known places.
#include <gtest/gtest.h>

#include <spawn.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

extern char** environ;

namespace TAV::testing {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kBackground = 0xFF444444u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kClear = 0x00000000u;
constexpr int kTolerance = 3;

class ViewToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TAV::testing::TemporaryFolder>("pc_view_test_");
        root_ = folder_->path();
        resources_ = root_ / "fixture_resources";
        writePng("data/img/red.png", 64, 32, [](int, int) { return kRed; });
        // Two frames side by side: green, then blue.
        writePng("data/img/strip.png", 32, 16, [](int x, int) { return x < 16 ? kGreen : kBlue; });
        // The glyph "A" is an 8 x 12 white block in the atlas's corner.
        writePng("data/share/font/atlas.png", 64, 32, [](int x, int y) { return x < 8 && y < 12 ? kWhite : kClear; });
        writeFile("data/desc/sprite.xml", "<S><FILE>data/img red.png</FILE><SIZE>64 32</SIZE></S>");
        writeFile("data/desc/strip.xml",
                  "<S><FILE>data/img strip.png</FILE><ANIMATION grid=\"2 1\" frames=\"2\"/></S>");
        writeFile(
            "data/share/font/fonts.xml",
            R"(<fonts><font name="test" texture="data/share/font atlas.png" xml="data/share/font test.xml"/></fonts>)");
        writeFile("data/share/font/test.xml", R"(<font><common lineHeight="20"/><chars count="1">
            <char id="65" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="10"/></chars></font>)");
    }

    void writeFile(const std::string& relative, const std::string& text) const {
        fs::create_directories((resources_ / relative).parent_path());
        std::ofstream(resources_ / relative) << text;
    }

    template <typename Pixel>
    void writePng(const std::string& relative, int width, int height, Pixel pixel) const {
        std::vector<uint8_t> rgba;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t c = pixel(x, y);
                rgba.insert(rgba.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)});
            }
        }
        fs::create_directories((resources_ / relative).parent_path());
        ASSERT_NE(stbi_write_png((resources_ / relative).c_str(), width, height, 4, rgba.data(), width * 4), 0);
    }

    // Runs the tool with --resources and --out added; its exit status.
    int runTool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), PC_VIEW_TOOL);
        arguments.insert(arguments.end(), {"--resources", resources_.string(), "--out", out().string()});
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            return -1;
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Loads the PNG the tool wrote.
    void readOut() {
        int channels = 0;
        stbi_uc* data = stbi_load(out().c_str(), &width_, &height_, &channels, 4);
        ASSERT_NE(data, nullptr) << "no PNG at " << out();
        pixels_.assign(data, data + width_ * height_ * 4);
        stbi_image_free(data);
    }

    void expectPixel(int x, int y, uint32_t expected) const {
        const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
        const int want[3] = {int(expected >> 16 & 0xFF), int(expected >> 8 & 0xFF), int(expected & 0xFF)};
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(p[c], want[c], kTolerance) << "channel " << c << " at (" << x << ", " << y << ")";
        }
    }

    fs::path out() const { return root_ / "out.png"; }

    int width_ = 0;
    int height_ = 0;

private:
    std::unique_ptr<TAV::testing::TemporaryFolder> folder_;
    fs::path root_;
    fs::path resources_;
    std::vector<uint8_t> pixels_;
};

TEST_F(ViewToolTest, DrawsASpriteAtTheCentre) {
    ASSERT_EQ(runTool({"--sprite", "data/desc sprite.xml"}), 0);
    readOut();
    EXPECT_EQ(width_, 1024);
    EXPECT_EQ(height_, 768);
    // 64 x 32 around (512, 384): x 480..543, y 368..399.
    expectPixel(512, 384, kRed);
    expectPixel(481, 369, kRed);
    expectPixel(542, 398, kRed);
    expectPixel(478, 384, kBackground);
    expectPixel(545, 384, kBackground);
    expectPixel(512, 366, kBackground);
    expectPixel(10, 10, kBackground);
}

TEST_F(ViewToolTest, DrawsTheChosenAnimationFrame) {
    ASSERT_EQ(runTool({"--sprite", "data/desc strip.xml", "--frame", "1"}), 0);
    readOut();
    expectPixel(512, 384, kBlue);
    ASSERT_EQ(runTool({"--sprite", "data/desc strip.xml"}), 0);
    readOut();
    expectPixel(512, 384, kGreen);
}

TEST_F(ViewToolTest, DrawsATextCentredInACatalogueFont) {
    ASSERT_EQ(runTool({"--text", "AAAA", "--font", "test"}), 0);
    readOut();
    // Width 40 centred: glyphs at x 492, 502, 512, 522 (8 wide), y 374..385.
    expectPixel(495, 379, kWhite);
    expectPixel(525, 384, kWhite);
    expectPixel(501, 379, kBackground);
    expectPixel(495, 372, kBackground);
    expectPixel(495, 387, kBackground);
    expectPixel(489, 379, kBackground);
}

TEST_F(ViewToolTest, UnknownFontOrDescriptionFails) {
    EXPECT_EQ(runTool({"--text", "A", "--font", "absent"}), 1);
    EXPECT_EQ(runTool({"--sprite", "data/desc absent.xml"}), 1);
    EXPECT_EQ(runTool({"--text", "A"}), 2);
}

}  // namespace
}  // namespace TAV::testing
