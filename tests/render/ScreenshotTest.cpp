// Runs the real program in a window (ctest starts this binary under xvfb-run -a), lets the game
// start up, and checks the screenshot it writes: the world and the interface must both be there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <stb_image.h>
#include <cstdlib>
#include <fstream>
#include <glm/glm.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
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
        std::vector<std::string> arguments{"--content", ZM_SOURCE_DIR "/content", "--data-dir",
                                           zm::test::CurrentTestDataDir().string(), "--dt", "0.0166667",
                                           "--frames", "120", "--verbosity", "Errors", "--screenshot",
                                           path.string()};
        std::istringstream extra(extraOptions);
        for (std::string word; extra >> word;) {
            arguments.push_back(word);
        }
        const zm::test::GameRun run = zm::test::RunGame(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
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

// Two seconds in, the curtain has faded out and the lobby stands over the level's view.
TEST_F(ScreenshotTest, TheLobbyShowsOverTheLevelOnceTheCurtainIsGone) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under xvfb-run -a, as ctest does";
    const Picture picture = Shoot();
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);

    // The level's street shows beside the character, above the button: light grey asphalt, where
    // the curtain would be a dark blue.
    const glm::vec3 road = picture.Mean(40, 640, 180, 700);
    EXPECT_GT(std::min({road.x, road.y, road.z}), 100.0f) << "road " << road.x << " " << road.y << " " << road.z;
    EXPECT_LT(std::abs(road.x - road.z), 40.0f) << "road " << road.x << " " << road.y << " " << road.z;

    const auto count = [&picture](int left, int top, int right, int bottom, auto&& matches) {
        int found = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                found += matches(picture.At(x, y)) ? 1 : 0;
            }
        }
        return found;
    };
    const auto white = [](glm::vec3 p) { return p.x > 220.0f && p.y > 220.0f && p.z > 220.0f; };
    const auto dark = [](glm::vec3 p) { return p.x < 80.0f && p.y < 80.0f && p.z < 100.0f; };
    const auto green = [](glm::vec3 p) { return p.y > p.x + 60.0f && p.y > p.z + 40.0f; };

    // The level number: white letters on a dark plate under the title.
    const int plate = (390 - 150) * (370 - 320);
    const int letters = count(150, 320, 390, 370, white);
    EXPECT_GT(letters, plate / 50) << "letters";
    EXPECT_LT(letters, plate / 2) << "letters, not a white box";
    EXPECT_GT(count(150, 320, 390, 370, dark), plate / 4) << "the plate behind them";

    // The start button: green with its white word on it.
    const int button = (440 - 100) * (830 - 730);
    EXPECT_GT(count(100, 730, 440, 830, green), button / 3) << "the green button";
    EXPECT_GT(count(170, 750, 370, 810, white), button / 50) << "its word";
}

// A script takes pictures along the way: each `screenshot` writes the frame drawn last.
TEST_F(ScreenshotTest, AScriptTakesPicturesAlongTheWay) {
    const auto dir = zm::test::CurrentTestDataDir();
    const auto script = dir / "pictures.txt";
    std::ofstream(script) << "frames 3\nscreenshot " << (dir / "first.png").string() << "\nframes 3\nscreenshot "
                          << (dir / "second.png").string() << "\n";
    const zm::test::GameRun run =
        zm::test::RunGame({"--content", ZM_SOURCE_DIR "/content", "--data-dir", dir.string(), "--dt", "0.0166667",
                           "--screen", "360x640", "--verbosity", "Errors", "--script", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"first.png", "second.png"}) {
        int width = 0;
        int height = 0;
        int channels = 0;
        stbi_uc* pixels = stbi_load((dir / name).c_str(), &width, &height, &channels, 4);
        ASSERT_NE(pixels, nullptr) << name;
        stbi_image_free(pixels);
        EXPECT_EQ(width, 360);
        EXPECT_EQ(height, 640);
    }
}

TEST_F(ScreenshotTest, TheScreenSizeIsThePictureSize) {
    const Picture picture = Shoot("--screen 360x640");
    EXPECT_EQ(picture.width, 360);
    EXPECT_EQ(picture.height, 640);
}

}  // namespace
