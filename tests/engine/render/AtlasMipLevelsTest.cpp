/*
 * Checks the smaller averaged copies that AtlasMipLevels derives from a square RGBA base image.
 * The first test compares a few texels with means worked out by hand. The second updates a band of
 * rows in levels that are already built and requires the same bytes as a build from scratch, so
 * rows left stale by a partial update would show as a difference.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/AtlasMipLevels.h"

namespace engine {
namespace {

// Three halvings take 8 to 4, 2 and 1, so the last level is a single texel. The sizes and row
// bands expected below depend on both numbers.
constexpr int kSize = 8;
constexpr int kLevels = 3;

std::vector<std::uint8_t> Pattern(int seed) {
    std::vector<std::uint8_t> pixels(kSize * kSize * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The 256 bytes are all different, because 37 is odd and shares no factor with 256.
        // Another seed shifts each one: byte 0 is 101 for seed 1 and 202 for seed 2, so a changed
        // row differs everywhere.
        pixels[i] = static_cast<std::uint8_t>((i * 37 + static_cast<std::size_t>(seed) * 101) % 256);
    }
    return pixels;
}

std::vector<std::uint8_t> Level(const AtlasMipLevels& mips, int level) {
    const std::uint8_t* pixels = mips.LevelPixels(level);
    const auto size = static_cast<std::size_t>(mips.LevelSize(level));
    return {pixels, pixels + size * size * 4};
}

TEST(AtlasMipLevelsTest, EachTexelIsTheRoundedMeanOfTheFourAboveIt) {
    std::vector<std::uint8_t> base(kSize * kSize * 4, 0);
    // The top-left 2x2 block: red 10, 20, 30, 41 (mean 25.25), alpha 255, 255, 0, 0 (mean 127.5).
    const std::uint8_t corner[4][4] = {{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 0}, {41, 0, 0, 0}};
    // Byte offsets of the block's texels in tightly packed rows: 0 and 4 in row 0, 32 and 36 in
    // row 1.
    const int offsets[4] = {0, 4, kSize * 4, kSize * 4 + 4};
    for (int i = 0; i < 4; ++i) {
        std::copy(corner[i], corner[i] + 4, base.begin() + offsets[i]);
    }
    AtlasMipLevels mips(kSize, kLevels);
    mips.Update(base.data(), 0, kSize);
    ASSERT_EQ(mips.LevelCount(), kLevels);
    EXPECT_EQ(mips.LevelSize(1), 4);
    EXPECT_EQ(mips.LevelSize(3), 1);
    const std::uint8_t* first = mips.LevelPixels(1);
    EXPECT_EQ(first[0], 25);
    EXPECT_EQ(first[3], 128);
    EXPECT_EQ(first[4], 0);
    // Level 2 averages level 1: (25 + 0 + 0 + 0) / 4 rounds to 6.
    EXPECT_EQ(mips.LevelPixels(2)[0], 6);
}

TEST(AtlasMipLevelsTest, AChangedBandGivesWhatAveragingEverythingAgainWould) {
    struct Case {
        int firstRow;
        int rowCount;
        AtlasMipLevels::Band firstLevelRows;
    };
    // Odd edges widen the band: a level-1 row covers two base rows.
    const Case cases[] = {{0, kSize, {0, 4}}, {3, 1, {1, 1}}, {3, 2, {1, 2}}, {5, 3, {2, 2}}, {7, 1, {3, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rows " << c.firstRow << " + " << c.rowCount);
        std::vector<std::uint8_t> base = Pattern(1);
        AtlasMipLevels kept(kSize, kLevels);
        kept.Update(base.data(), 0, kSize);
        const std::vector<std::uint8_t> changed = Pattern(2);
        const auto rowBytes = static_cast<std::ptrdiff_t>(kSize * 4);
        std::copy(changed.begin() + c.firstRow * rowBytes,
                  changed.begin() + (c.firstRow + c.rowCount) * rowBytes,
                  base.begin() + c.firstRow * rowBytes);
        // Rows 3 and 4, for example, belong to level-1 rows 1 and 2, so both must be averaged
        // again.
        kept.Update(base.data(), c.firstRow, c.rowCount);

        AtlasMipLevels fresh(kSize, kLevels);
        fresh.Update(base.data(), 0, kSize);
        for (int level = 1; level <= kLevels; ++level) {
            EXPECT_EQ(Level(kept, level), Level(fresh, level)) << "level " << level;
        }
        EXPECT_EQ(kept.ChangedRows(1).firstRow, c.firstLevelRows.firstRow);
        EXPECT_EQ(kept.ChangedRows(1).rowCount, c.firstLevelRows.rowCount);
        // The last level has one row, which depends on every base row, so any band changes it.
        EXPECT_EQ(kept.ChangedRows(3).rowCount, 1);
    }
}

}  // namespace
}  // namespace engine
