/*
 * Checks how sprites are drawn to RGBA pixels, how their definitions are loaded from a content
 * folder, and how font glyphs are baked into an atlas. The rasterizer tests draw small sprites and
 * probe single pixels, mostly with bounds rather than exact values where an edge or a gradient is
 * involved. The library tests write JSON files to a temporary folder, load them all, then compare
 * the regions found with the placeholder's. The tests that draw a label or measure glyphs need
 * DejaVu Sans to be found and fail with a message otherwise.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Font.h"
#include "engine/render/FontLocator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/render/TextureAtlas.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Alpha is the fourth byte of a pixel, and rows are packed at the sprite's pixel width. In a
// 40-wide sprite, (20, 1) is pixel 60 and its alpha is byte 243. The coordinates are not checked,
// so they must lie inside the sprite.
std::uint8_t AlphaAt(const std::vector<std::uint8_t>& pixels, const SpriteDefinition& sprite, int x, int y) {
    return pixels[(static_cast<std::size_t>(y) * sprite.PixelSize().x + x) * 4 + 3];
}

TEST(SpriteRasterizerTest, ShapesCoverTheirInsideWithSmoothEdges) {
    struct Case {
        SpriteShape shape;
        // True only if pixel (0, 0) is fully opaque; a partly covered corner counts as not
        // covered.
        bool cornerCovered;
    };
    const Case cases[] = {
        {SpriteShape::Rectangle, true},
        {SpriteShape::RoundedRectangle, false},
        {SpriteShape::Circle, false},
        {SpriteShape::Triangle, false},
    };
    for (const Case& c : cases) {
        SpriteDefinition sprite;
        sprite.size = {40.0f, 40.0f};
        sprite.shape = c.shape;
        // Set for each shape on purpose or not, it must leave the plain rectangle's corner full;
        // only the rounded one may lose it.
        sprite.cornerRadius = 10.0f;
        const std::vector<std::uint8_t> pixels = SpriteRasterizer::Rasterize(sprite, nullptr);
        ASSERT_EQ(pixels.size(), 40u * 40u * 4u);
        EXPECT_EQ(AlphaAt(pixels, sprite, 20, 20), 255) << NameOf(c.shape);
        EXPECT_EQ(AlphaAt(pixels, sprite, 0, 0) == 255, c.cornerCovered) << NameOf(c.shape);
    }
    SpriteDefinition triangle;
    triangle.size = {40.0f, 40.0f};
    triangle.shape = SpriteShape::Triangle;
    const std::vector<std::uint8_t> arrow = SpriteRasterizer::Rasterize(triangle, nullptr);
    EXPECT_EQ(AlphaAt(arrow, triangle, 1, 20), 255) << "the base is the left edge";
    EXPECT_EQ(AlphaAt(arrow, triangle, 39, 2), 0) << "the right corners are clear";
    // The shape narrows to a point here, so some coverage is required but not full coverage.
    EXPECT_GT(AlphaAt(arrow, triangle, 38, 20), 0) << "the tip reaches the right edge";
    SpriteDefinition circle;
    circle.size = {40.0f, 40.0f};
    circle.shape = SpriteShape::Circle;
    const std::vector<std::uint8_t> pixels = SpriteRasterizer::Rasterize(circle, nullptr);
    // On the outline the coverage is partial: antialiased, not stair-stepped.
    const std::uint8_t edge = AlphaAt(pixels, circle, 20, 0);
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

// A rim glow: full at the outline, clear from `fade` pixels inside it.
TEST(SpriteRasterizerTest, AFadeLeavesTheMiddleClearAndTheRimFull) {
    SpriteDefinition sprite;
    sprite.size = {64.0f, 64.0f};
    sprite.fade = 16.0f;
    const std::vector<std::uint8_t> pixels = SpriteRasterizer::Rasterize(sprite, nullptr);
    // The centre of pixel 0 is already half a pixel inside the outline, where the fade has begun,
    // so the bound is a little under 255.
    EXPECT_GT(AlphaAt(pixels, sprite, 0, 32), 230);
    // Both pixels lie within the 16-pixel fade, so this checks that alpha falls inward without
    // fixing the shape of the curve.
    EXPECT_GT(AlphaAt(pixels, sprite, 4, 32), AlphaAt(pixels, sprite, 10, 32));
    EXPECT_EQ(AlphaAt(pixels, sprite, 32, 32), 0);
    // Its centre is 20.5 pixels from the left edge, past the 16-pixel fade, so it is as clear as
    // the middle.
    EXPECT_EQ(AlphaAt(pixels, sprite, 20, 32), 0);
}

TEST(SpriteRasterizerTest, TheBorderRingsTheFillAndTheLabelMarksTheMiddle) {
    SpriteDefinition sprite;
    sprite.size = {60.0f, 40.0f};
    sprite.color = {1.0f, 1.0f, 1.0f, 1.0f};
    sprite.borderWidth = 4.0f;
    sprite.borderColor = {0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<std::uint8_t> pixels = SpriteRasterizer::Rasterize(sprite, nullptr);
    // Column 1 lies within the 4-pixel border and column 30 far inside it. With a black border and
    // a white fill, the red byte alone tells them apart.
    EXPECT_EQ(pixels[(20 * 60 + 1) * 4], 0);     // red of a border pixel
    EXPECT_EQ(pixels[(20 * 60 + 30) * 4], 255);  // red of the middle

    const auto fontPath = FontLocator::FindDejaVuSans();
    ASSERT_TRUE(fontPath) << FontLocator::MissingFontMessage();
    TextureAtlas atlas(512);
    std::string error;
    const auto font = Font::Load(*fontPath, atlas, error);
    ASSERT_TRUE(font) << error;
    sprite.label = "I";
    sprite.labelSize = 30.0f;
    pixels = SpriteRasterizer::Rasterize(sprite, font.get());
    EXPECT_EQ(pixels[(20 * 60 + 30) * 4], 0) << "the black I crosses the middle";
    EXPECT_EQ(pixels[(20 * 60 + 20) * 4], 255) << "beside it the fill shows";
}

// A picture keeps its proportions inside the inset, centred, over a fill that darkens downward.
TEST(SpriteRasterizerTest, APictureIsFittedInsideTheInsetOverTheShadedFill) {
    SpriteDefinition sprite;
    sprite.size = {40.0f, 20.0f};
    sprite.color = {1.0f, 1.0f, 1.0f, 1.0f};
    sprite.shade = 0.5f;
    // The inset leaves 36 x 16 pixels. The square picture is limited by the height, so it becomes
    // 16 x 16 and starts at x = (40 - 16) / 2 = 12.
    sprite.imageInset = 2.0f;
    PngImage picture;
    picture.size = {2, 2};
    picture.rgba = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 255, 0};  // blue top row, clear bottom
    const std::vector<std::uint8_t> pixels = SpriteRasterizer::Rasterize(sprite, nullptr, &picture);
    // Red separates the picture from the fill: the picture has none, while the white fill keeps
    // some even where it is shaded. Blue alone would not, as both contain it.
    const auto red = [&](int x, int y) { return pixels[(static_cast<std::size_t>(y) * 40 + x) * 4]; };
    const auto blue = [&](int x, int y) { return pixels[(static_cast<std::size_t>(y) * 40 + x) * 4 + 2]; };
    // 16 x 16 at x 12..28, y 2..18: its top half blue, its bottom half the fill showing through.
    EXPECT_EQ(red(20, 4), 0);
    EXPECT_EQ(blue(20, 4), 255);
    EXPECT_GT(red(20, 16), 100);
    EXPECT_GT(red(6, 4), red(20, 16)) << "beside the picture the fill, lighter at the top";
    EXPECT_GT(red(6, 4), 200);
    EXPECT_GT(red(6, 16), 100);
    EXPECT_LT(red(6, 16), red(6, 4));
}

TEST(SpriteLibraryTest, DefinitionsComeFromTheContentFolderAndProblemsNameTheirFile) {
    zm::test::TempDir content;
    // An output stream does not create missing folders, so these must exist first. Each temporary
    // stream below closes at the end of its statement, so the files are complete before they are
    // loaded.
    std::filesystem::create_directories(content.Path() / "sprites/icons");
    std::ofstream(content.Path() / "sprites/icons/Coin.json") << R"({"size": [16, 16], "shape": "Circle"})";
    // This file has two mistakes, a zero width and a misspelled key, and both must be reported, so
    // the error count is 2 for one broken file.
    std::ofstream(content.Path() / "sprites/Broken.json") << R"({"size": [0, 16], "shap": "Circle"})";

    TextureAtlas atlas(256);
    SpriteLibrary library(ContentRoot(content.Path()), atlas, nullptr);
    ContentReport report;
    library.LoadDefinitions(report);
    ASSERT_EQ(report.ErrorCount(), 2) << report.ToString();
    EXPECT_EQ(report.Problems()[0].File, "sprites/Broken.json");

    const AtlasRegion coin = library.Find({"sprites/icons/Coin"});
    EXPECT_EQ(coin.pixelSize, glm::vec2(16.0f));
    EXPECT_EQ(library.Find({"sprites/icons/Coin"}).uvBottomLeft, coin.uvBottomLeft) << "drawn once";
    // A lookup still gives a usable region when the definition was rejected or never existed: both
    // get the placeholder.
    EXPECT_EQ(library.Find({"sprites/Broken"}).uvBottomLeft, library.Placeholder().uvBottomLeft);
    EXPECT_EQ(library.Find({"sprites/Missing"}).uvBottomLeft, library.Placeholder().uvBottomLeft);
}

TEST(SpriteLibraryTest, APictureThatCannotBeReadIsAnErrorAtTheImageField) {
    zm::test::TempDir content;
    std::filesystem::create_directories(content.Path() / "sprites");
    std::ofstream(content.Path() / "sprites/NoFile.json") << R"({"size": [16, 16], "image": "sprites/No.png"})";
    std::ofstream(content.Path() / "sprites/NotPng.json") << R"({"size": [16, 16], "image": "sprites/Text.png"})";
    // This file exists but holds plain text, so its error must come from reading the contents,
    // unlike the missing No.png.
    std::ofstream(content.Path() / "sprites/Text.png") << "not a picture";
    std::ofstream(content.Path() / "sprites/Jpeg.json") << R"({"size": [16, 16], "image": "sprites/x.jpg"})";

    TextureAtlas atlas(256);
    SpriteLibrary library(ContentRoot(content.Path()), atlas, nullptr);
    ContentReport report;
    library.LoadDefinitions(report);
    ASSERT_EQ(report.ErrorCount(), 3) << report.ToString();
    for (const ContentProblem& problem : report.Problems()) {
        // Path names the field inside the JSON, whereas File in the test above names the file
        // itself.
        EXPECT_EQ(problem.Path, "image") << problem.Format();
    }
    EXPECT_EQ(library.Find({"sprites/NotPng"}).uvBottomLeft, library.Placeholder().uvBottomLeft);
}

TEST(FontTest, GlyphsAreBakedAndMeasured) {
    const auto fontPath = FontLocator::FindDejaVuSans();
    ASSERT_TRUE(fontPath) << FontLocator::MissingFontMessage();
    TextureAtlas atlas;
    std::string error;
    const auto font = Font::Load(*fontPath, atlas, error);
    ASSERT_TRUE(font) << error;
    EXPECT_GT(font->Metrics().ascent, 0.0f);
    // Heights are measured upward from the baseline, so the descent is negative.
    EXPECT_LT(font->Metrics().descent, 0.0f);
    const Glyph& letter = font->GlyphFor(U'W');
    EXPECT_TRUE(letter.visible);
    EXPECT_GT(letter.boxMax.y, letter.boxMin.y);
    // A space has nothing to draw but must still move the pen, or words would run together.
    const Glyph& space = font->GlyphFor(U' ');
    EXPECT_FALSE(space.visible);
    EXPECT_GT(space.advance, 0.0f);
    EXPECT_TRUE(font->GlyphFor(U'\u00E9').visible) << "beyond ASCII, baked on first use";
    // U+10FFFD is a private-use code point, so the font is expected to lack it; its advance must
    // then match that of the question mark.
    EXPECT_EQ(font->GlyphFor(U'\U0010FFFD').advance, font->GlyphFor(U'?').advance) << "missing characters";

    // A failed load returns an empty pointer and puts the path in the error text, so the caller
    // can tell which file was at fault.
    EXPECT_FALSE(Font::Load("/nonexistent/font.ttf", atlas, error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

}  // namespace
}  // namespace engine
