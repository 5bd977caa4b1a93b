// picture-cross-view's particle mode drawing for real: the star fixture's
// burst after a simulated half second. Stars cover part of the area around
// the screen centre and none stray far; with no time, nothing is drawn.
#include <gtest/gtest.h>

#include <spawn.h>
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

extern char** environ;

namespace TAV::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kBackgroundLevel = 0x44;
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// The burst's particles fly at most ~260 px/s: after half a second they stay
// within this many pixels of the centre.
constexpr int kBurstReach = 200;

class ViewParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TAV::testing::TemporaryFolder>("pc_view_particles_");
        root_ = folder_->path();
        fs::create_directories(root_ / "Resources");
        for (const char* file : {"star.png", "stars.xml"}) {
            fs::copy_file(fs::path(PC_SCENE_FIXTURES) / file, root_ / "Resources" / file);
        }
    }

    // Runs the tool for `seconds` and counts the pixels brighter than the
    // background, near the centre and far from it.
    void render(const std::string& seconds, int& near, int& far) {
        const std::string out = (root_ / "out.png").string();
        const std::string resources = (root_ / "Resources").string();
        std::vector<std::string> arguments = {PC_VIEW_TOOL,  "--particles", "stars.xml", "--seconds", seconds,
                                              "--resources", resources,     "--out",     out};
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, PC_VIEW_TOOL, nullptr, nullptr, argv.data(), environ), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the tool failed";
        int width = 0;
        int height = 0;
        int channels = 0;
        unsigned char* pixels = stbi_load(out.c_str(), &width, &height, &channels, 4);
        ASSERT_NE(pixels, nullptr);
        ASSERT_EQ(width, kScreenWidth);
        ASSERT_EQ(height, kScreenHeight);
        near = 0;
        far = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned char* pixel = pixels + (static_cast<size_t>(y) * width + x) * 4;
                if (pixel[0] <= kBackgroundLevel + 8) {
                    continue;
                }
                const bool inReach =
                    std::abs(x - kScreenWidth / 2) < kBurstReach && std::abs(y - kScreenHeight / 2) < kBurstReach;
                ++(inReach ? near : far);
            }
        }
        stbi_image_free(pixels);
    }

    std::unique_ptr<TAV::testing::TemporaryFolder> folder_;
    fs::path root_;
};

TEST_F(ViewParticlesTest, BurstOfStarsAroundTheCentre) {
    int near = 0;
    int far = 0;
    render("0.5", near, far);
    EXPECT_GT(near, 2000) << "about thirty stars of 20 pixels are drawn";
    EXPECT_EQ(far, 0);
}

TEST_F(ViewParticlesTest, NoSimulatedTimeDrawsNothing) {
    int near = 0;
    int far = 0;
    render("0", near, far);
    EXPECT_EQ(near + far, 0);
}

}  // namespace
}  // namespace TAV::testing
