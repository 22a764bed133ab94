/*
 * Checks that a callback slot is run at most once per arming, and that the slot is emptied even
 * when the callback fills it again.
 */
#include "engine/events/OneShot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

TEST(OneShotTest, RunsOnceAndEmptiesTheSlot) {
    std::function<void(int)> slot;
    int total = 0;
    EXPECT_FALSE(OneShot::RunOnce(slot, 1)) << "an empty slot runs nothing";

    slot = [&](int n) { total += n; };
    EXPECT_TRUE(OneShot::RunOnce(slot, 5));
    EXPECT_FALSE(slot);
    EXPECT_FALSE(OneShot::RunOnce(slot, 5));
    EXPECT_EQ(total, 5);
}

TEST(OneShotTest, TheCallbackMayArmTheSlotAgain) {
    std::function<void()> slot;
    std::string log;
    slot = [&] {
        log += "first ";
        // Replaces the slot while its old callback is running. The slot must therefore be emptied
        // before the call; clearing it afterwards would wipe out this new callback.
        slot = [&] { log += "second"; };
    };

    OneShot::RunOnce(slot);
    ASSERT_TRUE(slot) << "the new callback survives the call that set it";
    OneShot::RunOnce(slot);
    EXPECT_EQ(log, "first second");
    EXPECT_FALSE(slot);
}

}  // namespace
}  // namespace engine
