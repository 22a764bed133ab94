/*
 * Writes a tiny picture, decodes it with stb_image and compares size and marked pixels, then
 * checks that bad input is reported. Write returns an error text, and an empty one means success.
 */
#include <gtest/gtest.h>

#include <stb_image.h>

#include "engine/render/PngWriter.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(PngWriterTest, ThePictureReadsBackTopRowFirst) {
    zm::test::TempDir directory;
    const auto path = directory.Path() / "shot.png";
    // Four bytes per pixel, at (row x width + column) x 4 + channel: blue of the last pixel is (2
    // x 2 + 1) x 4 + 2 = 22.
    std::vector<std::uint8_t> pixels(2 * 3 * 4, 0);
    pixels[0] = 255;                    // top-left red
    pixels[(2 * 2 + 1) * 4 + 2] = 255;  // bottom-right blue
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    ASSERT_EQ(PngWriter::Write(path, {2, 3}, pixels), "");

    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* read = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 3);
    EXPECT_EQ(read[0], 255);
    EXPECT_EQ(read[(2 * 2 + 1) * 4 + 2], 255);
    stbi_image_free(read);

    EXPECT_NE(PngWriter::Write(directory.Path() / "missing-folder/shot.png", {2, 3}, pixels), "");
    // A 4 x 4 picture needs 64 bytes and the vector holds 24.
    EXPECT_NE(PngWriter::Write(path, {4, 4}, pixels), "") << "fewer pixels than the size says";
}

}  // namespace
}  // namespace engine
