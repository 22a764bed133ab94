// The player's health model and the bar's easing: the edges where a level is lost or not.
#include <gtest/gtest.h>

#include "combat/HealthbarContainer.h"
#include "combat/PlayerHealthController.h"

namespace Tarnwick {
namespace {

// TakeDamage returns true only for the hit that kills: 30 falls to 20, then to 0. FullHeal brings
// the number back to 30 but leaves the character dead, so even 100 more damage reports no second
// death.
TEST(PlayerHealthTest, DamageDownToExactlyZeroKillsOnceAndAHealDoesNotRevive) {
    PlayerHealthController health;
    health.Init(30.0f);
    EXPECT_FALSE(health.TakeDamage(10.0f));
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 20.0f);
    EXPECT_TRUE(health.TakeDamage(20.0f)) << "0 left is dead";
    EXPECT_TRUE(health.IsDead());
    EXPECT_FALSE(health.TakeDamage(5.0f)) << "a dead character dies once";
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 0.0f);
    health.FullHeal();
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 30.0f);
    EXPECT_TRUE(health.IsDead());
    EXPECT_FALSE(health.TakeDamage(100.0f));
}

// The share of the gap closed is 30 times the frame time, held between 0 and 1. From 1 toward 0.5,
// 1/60 s closes half and gives 0.75; 0.2 s would give 6, so it stops at 0.5. A negative time moves
// nothing.
TEST(PlayerHealthTest, TheBarClosesTheGapByThirtyTimesTheFrameTimeAtMostAll) {
    struct Case {
        float shown, target, deltaTime, expected;
    };
    for (const Case& c : {Case{1.0f, 0.5f, 1.0f / 60.0f, 0.75f}, Case{1.0f, 0.5f, 1.0f / 30.0f, 0.5f},
                          Case{1.0f, 0.5f, 0.2f, 0.5f}, Case{0.8f, 0.2f, 0.0f, 0.8f},
                          Case{0.8f, 0.2f, -0.1f, 0.8f}, Case{0.5f, -1.0f, 1.0f, -1.0f}}) {
        EXPECT_FLOAT_EQ(HealthbarContainer::Ease(c.shown, c.target, c.deltaTime), c.expected)
            << c.shown << " toward " << c.target << " in " << c.deltaTime;
    }
}

}  // namespace
}  // namespace Tarnwick
