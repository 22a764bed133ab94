/*
 * Packs solid blocks into small atlases and checks placement, edge padding, refusal and the record
 * of changed rows. Regions come back in texture coordinates, which the first test turns back into
 * pixels to look at the atlas bytes directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/TextureAtlas.h"

namespace engine {
namespace {

// All four channels hold the same value, so reading one channel is enough to tell which block a
// pixel came from.
std::vector<std::uint8_t> Solid(int width, int height, std::uint8_t value) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), value);
}

const std::uint8_t* PixelAt(const TextureAtlas& atlas, int x, int y) {
    return atlas.Pixels().data() + (static_cast<std::size_t>(y) * atlas.Size() + x) * 4;
}

TEST(TextureAtlasTest, RegionsNeverOverlapAndBleedOnlyTheirOwnEdge) {
    TextureAtlas atlas(64);
    const auto first = atlas.Add(10, 10, Solid(10, 10, 100).data());
    const auto second = atlas.Add(10, 10, Solid(10, 10, 200).data());
    ASSERT_TRUE(first && second);
    for (const AtlasRegion* region : {&*first, &*second}) {
        EXPECT_EQ(region->pixelSize, glm::vec2(10.0f));
        // Rows are top-down: the bottom-left corner has the larger v.
        EXPECT_GT(region->uvBottomLeft.y, region->uvTopRight.y);
    }
    // The top-left pixel takes x from one corner and y from the other, because v grows downwards.
    const glm::ivec2 a(first->uvBottomLeft.x * 64.0f, first->uvTopRight.y * 64.0f);
    const glm::ivec2 b(second->uvBottomLeft.x * 64.0f, second->uvTopRight.y * 64.0f);
    // Side by side or stacked, two 10-pixel blocks with their padding start at least 10 plus two
    // paddings apart.
    EXPECT_GE(std::abs(a.x - b.x) + std::abs(a.y - b.y), 10 + 2 * TextureAtlas::kPadding);
    // The padding repeats the region's edge, so filtering at the border sees the region's colour.
    EXPECT_EQ(PixelAt(atlas, a.x - 1, a.y)[0], 100);
    // One pixel to the right of the second block, on its last row.
    EXPECT_EQ(PixelAt(atlas, b.x + 10, b.y + 9)[0], 200);
}

TEST(TextureAtlasTest, AFullAtlasRefusesAndChangedRowsAreReportedOnce) {
    TextureAtlas atlas(32);
    int first = 0;
    int count = 0;
    // A new atlas has no changed rows, and taking the rows clears the record, so the second call
    // below finds none either.
    EXPECT_FALSE(atlas.TakeDirtyRows(first, count));
    ASSERT_TRUE(atlas.Add(20, 8, Solid(20, 8, 1).data()));
    ASSERT_TRUE(atlas.TakeDirtyRows(first, count));
    // The padding above and below the 8 rows is written too and must be uploaded with them.
    EXPECT_EQ(count, 8 + 2 * TextureAtlas::kPadding);
    EXPECT_FALSE(atlas.TakeDirtyRows(first, count));
    // Wider than the 32-pixel atlas, so it could not fit even if the atlas were empty.
    EXPECT_FALSE(atlas.Add(40, 4, Solid(40, 4, 1).data()));
    EXPECT_FALSE(atlas.Add(0, 4, nullptr));
}

}  // namespace
}  // namespace engine
