// The zombies and the waves on the shipped first level, in process: set up by the level load, woken
// by the wave controller, hurt through their hit zones, and armour, explosions and coins.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "combat/ArmorData.h"
#include "combat/EnemyController.h"
#include "combat/IZombieTarget.h"
#include "combat/LevelDesignController.h"
#include "combat/ShootableTrigger.h"
#include "core/GlobalStateMachine.h"
#include "data/CoinsController.h"
#include "data/GameConfigs.h"
#include "data/PrefabsContainer.h"
#include "engine/physics/Rigidbody.h"
#include "persistence/SaveBox.h"
#include "support/LobbyFixture.h"

namespace Tarnwick {
namespace {

// Stands where the test puts it and counts the blows.
class StandIn : public IZombieTarget {
public:
    glm::vec3 Position() const override { return position; }
    void TakeDamage(float damage, bool isExplosion) override { blows.push_back({damage, isExplosion}); }
    WeaponType CurrentWeaponType() const override { return WeaponType::Glock_17; }

    struct Blow {
        float damage;
        bool isExplosion;
    };
    glm::vec3 position{0.0f};
    std::vector<Blow> blows;
};

class ZombieWaveTest : public zm::test::LobbyFixture {
protected:
    // A zombie of `kind` copied into the level at `position`, initialised against the stand-in and
    // put at the end of the current stage's group.
    EnemyController& Add(const char* kind, glm::vec3 position) {
        engine::TemplateRef ref;
        ref.Path = std::string("templates/enemies/") + kind + ".json";
        auto node = runtime->Instantiate(ref, position, glm::quat(1, 0, 0, 0));
        EXPECT_TRUE(static_cast<bool>(node)) << node.Error();
        auto& zombie = *node->GetComponent<EnemyController>();
        Frames(1);  // the skin is chosen as it wakes up, the armour 0.1 s later
        zombie.Init(*game->gameConfigs, *game->GetSM(), game->GetUIRoot(), game->mainSB, standIn);
        zombie.GetNode().SetActive(false);
        level->Stages[0].EnemiesGroup.Enemies.emplace_back(&zombie);
        return zombie;
    }
    void Wake(EnemyController& zombie) {
        zombie.Activate();
        RunFor(EnemyController::kActivationDelay + 0.05f);
    }
    void RunFor(float seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }
    static ShootableTrigger& Zone(EnemyController& zombie, BodyPart part) {
        for (ShootableTrigger* zone : zombie.ShootableTriggers()) {
            if (zone->BodyPart == part) {
                return *zone;
            }
        }
        ADD_FAILURE() << "no zone";
        return *zombie.ShootableTriggers().front();
    }

    StandIn standIn;
};

TEST(RewardTest, TheStageRewardIsSplitAndTheLastZombieCarriesTheRest) {
    struct Case {
        std::int32_t total;
        std::size_t count;
        std::vector<std::int32_t> expected;
    };
    const Case cases[] = {{10, 3, {3, 3, 4}}, {7, 1, {7}}, {1, 2, {0, 1}}, {0, 2, {0, 0}}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelDesignController::SplitReward(c.total, c.count), c.expected)
            << c.total << "/" << c.count;
    }
}

TEST_F(ZombieWaveTest, TheRewardGrowsInStepsOfLevelOfIncreaseAndFollowsTheNextPrice) {
    GameConfigs configs = *game->gameConfigs;
    configs.LevelOfIncrease = 4;
    configs.LevelsMultiplierIncrease = 1.0f;
    configs.RewardForZombieMultiplier = 1.0f;
    SaveBox save;
    const std::int32_t price = configs.UpgradesController->GetUpgradeCost(save.boughtWeapons);
    for (int shown = 1; shown <= 8; ++shown) {
        save.displayLevelIndex = shown;
        EXPECT_EQ(LevelDesignController::StageReward(configs, save), price * (shown <= 4 ? 1 : 2)) << shown;
    }
    configs.LevelOfIncrease = 0;
    EXPECT_EQ(LevelDesignController::StageReward(configs, save), price);
}

TEST_F(ZombieWaveTest, TheLevelSetUpInitialisesListsAndHidesEveryZombie) {
    ASSERT_EQ(data->EnemiesOnScene.size(), 7u);
    for (const auto& zombie : data->EnemiesOnScene) {
        EXPECT_FALSE(zombie->GetNode().ActiveSelf());
        EXPECT_GT(zombie->Health(), 0.0f);
        EXPECT_GT(zombie->Damage(), 0.0f);
        EXPECT_FALSE(zombie->ShootableTriggers().empty());
        EXPECT_EQ(zombie->Stage(), zombie->GetNode().Position().x < 16.0f ? 0 : 1);
        // The head and torso zones hang on the named bones of the chosen skin.
        const auto parts = zombie->ShootableTriggers();
        EXPECT_EQ(
            std::count_if(parts.begin(), parts.end(), [](auto* z) { return z->BodyPart == BodyPart::Head; }),
            1);
        EXPECT_EQ(
            std::count_if(parts.begin(), parts.end(), [](auto* z) { return z->BodyPart == BodyPart::Torso; }),
            1);
    }
}

// Seven zombies, five at a time, one a second: after the routine's first frame five are queued over
// five frames, the rest on the first waking frame, then one wakes every second in list order.
TEST_F(ZombieWaveTest, ZombiesWakeOneEverySpawnDelayUpToTheSimultaneousAmount) {
    EnemiesGroup& group = level->Stages[0].EnemiesGroup;
    group.Enemies.clear();
    for (const auto& zombie : data->EnemiesOnScene) {
        group.Enemies.push_back(zombie);
    }
    group.SpawnDelay = 1.0f;
    group.SimultaneouslyAmount = 5;
    level->SpawnCurrentWave([] {});
    std::vector<int> queued;
    for (int frame = 0; frame < 7; ++frame) {
        Frames(1);
        queued.push_back(level->ToWakeCount());
    }
    EXPECT_EQ(queued, (std::vector<int>{1, 2, 3, 4, 5, 5, 7}));
    std::vector<int> wokeAt(group.Enemies.size(), -1);
    for (int frame = 7; frame < 7 + 9 * 60; ++frame) {
        for (std::size_t i = 0; i < group.Enemies.size(); ++i) {
            if (wokeAt[i] < 0 && group.Enemies[i]->GetNode().ActiveSelf()) {
                wokeAt[i] = frame;
            }
        }
        Frames(1);
    }
    for (std::size_t i = 1; i < wokeAt.size(); ++i) {
        EXPECT_NEAR(wokeAt[i] - wokeAt[i - 1], 60, 1) << i;
    }
    EXPECT_NEAR(wokeAt.front(), 7 + 60, 2);
}

// Simultaneous pellets: the first that kills does, every later one changes nothing; the wave hears
// the death once, and the last death clears the stage once with the coins on the ground.
TEST_F(ZombieWaveTest, AZombieIsImmuneWhileAppearingAndDiesExactlyOnce) {
    EnemiesGroup& group = level->Stages[0].EnemiesGroup;
    int cleared = 0;
    level->SpawnCurrentWave([&cleared] { ++cleared; });
    std::vector<EnemyController*> zombies;
    for (const auto& zombie : group.Enemies) {
        zombies.push_back(zombie.Get());
    }
    EnemyController& first = *zombies.front();
    first.Activate();
    EXPECT_FALSE(Zone(first, BodyPart::Torso).GetNode().ActiveInHierarchy());
    RunFor(EnemyController::kActivationDelay + 0.05f);
    ASSERT_TRUE(first.IsActivated);
    ShootableTrigger& torso = Zone(first, BodyPart::Torso);
    ASSERT_TRUE(torso.GetNode().ActiveInHierarchy());
    const std::int32_t reward = first.Reward();
    std::vector<bool> kills;
    for (int pellet = 0; pellet < 3; ++pellet) {
        kills.push_back(torso.DealDamage(first.DefaultHealth(), torso.GetNode().Position(), BodyPart::Torso));
    }
    EXPECT_EQ(kills, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(first.IsKilled);
    EXPECT_EQ(group.Enemies.size(), zombies.size() - 1);
    const int coins = data->CoinsController->OnGround();
    EXPECT_EQ(coins, std::min(reward, game->gameConfigs->MaxInWorldCoinsAmount));
    for (std::size_t i = 1; i < zombies.size(); ++i) {
        Zone(*zombies[i], BodyPart::Head).GetNode().SetActive(true);
        Zone(*zombies[i], BodyPart::Head).DealDamage(1e6f, glm::vec3(0.0f), BodyPart::Head);
    }
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(level->IsSpawningWave());
    // Lies a while, sinks 2.5 units in 5 s, and is gone.
    const engine::Handle<EnemyController> killed(&first);
    const float ground = first.GetNode().Position().y;
    RunFor(game->gameConfigs->TimeBeforeHideEnemies + EnemyController::kSinkDuration * 0.5f);
    ASSERT_TRUE(killed);
    EXPECT_NEAR(first.GetNode().Position().y, ground - EnemyController::kSinkDepth * 0.5f, 0.1f);
    RunFor(EnemyController::kSinkDuration * 0.5f + 0.1f);
    EXPECT_FALSE(killed);
}

// The helmet takes head hits until it breaks and flies off as a body; health still drops, so the
// first head hit after the break kills a zombie already below zero.
TEST_F(ZombieWaveTest, ArmourAbsorbsUntilItBreaksAndFliesOff) {
    EnemyController& armored = Add("Armored", glm::vec3(10.0f, 0.0f, 0.0f));
    Wake(armored);
    ArmorData& armor = *armored.Armor();
    ASSERT_TRUE(armor.IsArmoredHead);
    const float helmet = armor.HeadArmorHealth();
    ShootableTrigger& head = Zone(armored, BodyPart::Head);
    EXPECT_FALSE(head.DealDamage(armored.DefaultHealth() * 2.0f, glm::vec3(10, 2, 0), BodyPart::Head));
    EXPECT_FALSE(armored.IsKilled);
    EXPECT_LT(armored.Health(), 0.0f);
    if (armor.IsArmoredHead) {
        EXPECT_FALSE(head.DealDamage(helmet, glm::vec3(10, 2, 0), BodyPart::Head));
    }
    EXPECT_FALSE(armor.IsArmoredHead);
    EXPECT_FALSE(EnemyController::FindChildWithName(armored.GetNode(), "Helmet")->ActiveSelf());
    Frames(2);
    const auto bodies = engine.Scenes().FindObjectsOfType<engine::Rigidbody>();
    ASSERT_EQ(bodies.size(), 1u);
    // Torso armour is untouched by the head's hits; limbs (Other) are never armoured.
    EXPECT_TRUE(armor.IsArmoredTorso);
    EXPECT_TRUE(head.DealDamage(1.0f, glm::vec3(10, 2, 0), BodyPart::Head));
    EXPECT_TRUE(armored.IsKilled);
}

// The exploder reaches the stand-in and bursts without being shot: the player is hurt with the
// explosion flag, and so is an awake neighbour in range, whose own death is handled once.
TEST_F(ZombieWaveTest, AnExploderBurstsOnArrivalAndHurtsItsNeighbours) {
    standIn.position = glm::vec3(4.0f, 0.0f, 0.0f);
    EnemyController& exploder = Add("Exploder", glm::vec3(9.0f, 0.0f, 0.0f));
    EnemyController& near = Add("Runner", glm::vec3(8.0f, 0.0f, 1.5f));
    EnemyController& far = Add("Walker", glm::vec3(20.0f, 0.0f, 0.0f));
    Wake(far);
    Wake(near);
    near.Deactivate();  // it stays in range, frozen, but awake
    near.IsActivated = true;
    const float nearHealth = near.Health();
    Wake(exploder);
    for (int i = 0; i < 600 && !exploder.IsKilled; ++i) {
        Frames(1);
    }
    ASSERT_TRUE(exploder.IsKilled);
    ASSERT_FALSE(standIn.blows.empty());
    EXPECT_TRUE(standIn.blows.front().isExplosion);
    EXPECT_FLOAT_EQ(standIn.blows.front().damage, exploder.Damage());
    EXPECT_FLOAT_EQ(near.Health(), nearHealth - exploder.Damage());
    EXPECT_FLOAT_EQ(far.Health(), far.DefaultHealth());
    EXPECT_EQ(exploder.GetAnimator(), nullptr);
}

// A walker stops at the stopping distance and its blows land on the attack clip's event, the first
// on the first attacking frame's clip.
TEST_F(ZombieWaveTest, AWalkerStopsShortAndHitsOnTheClipsEvent) {
    standIn.position = glm::vec3(4.0f, 0.0f, 0.0f);
    EnemyController& walker = Add("Runner", glm::vec3(9.0f, 0.0f, 0.0f));
    Wake(walker);
    for (int i = 0; i < 600 && !walker.IsAttacking(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(walker.IsAttacking());
    EXPECT_FALSE(walker.IsMoving());
    const glm::vec3 p = walker.GetNode().Position();
    EXPECT_LE(glm::length(glm::vec2(p.x, p.z) - glm::vec2(4.0f, 0.0f)),
              game->gameConfigs->StoppingDistance + 0.1f);
    RunFor(walker.Configs()->AttackTimer * 2.0f + 0.5f);
    EXPECT_GE(standIn.blows.size(), 2u);
    for (const auto& blow : standIn.blows) {
        EXPECT_FALSE(blow.isExplosion);
        EXPECT_FLOAT_EQ(blow.damage, walker.Damage());
    }
}

}  // namespace
}  // namespace Tarnwick
