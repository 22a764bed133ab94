/*
 * Checks that a level id outside the list is moved to the nearest end and that an empty list gives
 * None.
 */
#include <gtest/gtest.h>

#include "data/LevelsDataContainer.h"

namespace Tarnwick {
namespace {

TEST(LevelsDataContainerTest, ClampsTheLevelToTheList) {
    const LevelsDataContainer levels({{WeaponType::Glock_17}, {WeaponType::DEagle}, {WeaponType::MP5}});
    struct Case {
        std::int32_t Id;
        WeaponType Expected;
    };
    // The last index is 2, so 3 and 99 read MP5, while -1 reads the first entry.
    const Case cases[] = {
        {0, WeaponType::Glock_17}, {1, WeaponType::DEagle}, {2, WeaponType::MP5},
        {3, WeaponType::MP5},      {99, WeaponType::MP5},   {-1, WeaponType::Glock_17},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levels.GetExpectedWeaponByLevelID(c.Id), c.Expected) << "id " << c.Id;
    }
    EXPECT_EQ(LevelsDataContainer().GetExpectedWeaponByLevelID(0), WeaponType::None);
}

}  // namespace
}  // namespace Tarnwick
