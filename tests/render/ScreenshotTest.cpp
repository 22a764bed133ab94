// Runs the real program in a window (ctest starts this binary under xvfb-run -a), lets the game
// start up, and checks the screenshot it writes: the world and the interface must both be there.
#include <gtest/gtest.h>

#include <stb_image.h>
#include <cstdlib>
#include <glm/glm.hpp>
#include <string>

#include "support/TempDir.h"

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    glm::vec3 At(int x, int y) const {
        const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
        return {p[0], p[1], p[2]};
    }
    // The mean colour of rows [top, bottom) and columns [left, right), rows counted from the top.
    glm::vec3 Mean(int left, int top, int right, int bottom) const {
        glm::vec3 sum(0.0f);
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                sum += At(x, y);
            }
        }
        return sum / static_cast<float>((right - left) * (bottom - top));
    }
};

class ScreenshotTest : public ::testing::Test {
protected:
    // Two seconds of game time at a fixed frame time, so the picture does not depend on how fast
    // the machine draws.
    Picture Shoot(const std::string& extraOptions = "") {
        const auto path = zm::test::CurrentTestDataDir() / "shot.png";
        const std::string command = std::string(ZM_GAME_BINARY) + " --content " + ZM_SOURCE_DIR "/content" +
                                    " --data-dir " + zm::test::CurrentTestDataDir().string() +
                                    " --dt 0.0166667 --frames 120 --verbosity Errors --screenshot " +
                                    path.string() + " " + extraOptions;
        const int status = std::system(command.c_str());
        EXPECT_EQ(status, 0) << command;
        Picture picture;
        int channels = 0;
        stbi_uc* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
        if (pixels == nullptr) {
            ADD_FAILURE() << "no screenshot at " << path;
            return picture;
        }
        picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 4);
        stbi_image_free(pixels);
        return picture;
    }
};

TEST_F(ScreenshotTest, TheGameShowsItsWorldAndItsInterface) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run -a, as ctest does";
    const Picture picture = Shoot();
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);

    // The sky fills the top edge: blue over red.
    const glm::vec3 sky = picture.Mean(0, 0, picture.width, 40);
    EXPECT_GT(sky.z, sky.x + 40.0f) << "sky " << sky.x << " " << sky.y << " " << sky.z;
    // The ground fills the bottom, in a colour far from the sky's.
    const glm::vec3 ground = picture.Mean(0, picture.height - 80, picture.width, picture.height);
    EXPECT_GT(glm::distance(ground, sky), 60.0f)
        << "ground " << ground.x << " " << ground.y << " " << ground.z;

    // The level label sits at the top centre: a dark plate with white letters on it.
    int white = 0;
    int dark = 0;
    const int left = 150;
    const int right = 390;
    const int top = 62;
    const int bottom = 132;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const glm::vec3 pixel = picture.At(x, y);
            white += pixel.x > 220.0f && pixel.y > 220.0f && pixel.z > 220.0f;
            dark += pixel.x < 80.0f && pixel.y < 80.0f && pixel.z < 100.0f;
        }
    }
    const int area = (right - left) * (bottom - top);
    EXPECT_GT(white, area / 50) << "letters";
    EXPECT_LT(white, area / 2) << "letters, not a white box";
    EXPECT_GT(dark, area / 4) << "the plate behind them";
}

TEST_F(ScreenshotTest, TheScreenSizeIsThePictureSize) {
    const Picture picture = Shoot("--screen 360x640");
    EXPECT_EQ(picture.width, 360);
    EXPECT_EQ(picture.height, 640);
}

}  // namespace
