// What a fight sounds like, in process on the null device: each weapon's shot is its family's, and
// a machine gun's burst over a groaning crowd never takes more voices than the pool has nor loses a
// shot to the groans.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "combat/PlayerCharacterContainer.h"
#include "combat/ShootState.h"
#include "core/GlobalStateMachine.h"
#include "core/MergeState.h"
#include "core/flow/BetweenStatesData.h"
#include "data/WeaponType.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Node.h"
#include "sound/SoundIds.h"
#include "support/LobbyFixture.h"

namespace Tarnwick {
namespace {

class FightSoundTest : public zm::test::LobbyFixture {
protected:
    // The shots' sounds (and what follows them) while the character fires `type` with the finger down.
    std::vector<std::string> ShotSounds(WeaponType type, float seconds) {
        data->PlayerCharacter->CreateWeapon(type);
        game->GetSM()->Enter<ShootState>(true);
        const std::size_t before = audio->RecentPlays().size();
        pointer.Press(glm::vec2(270.0f, 300.0f));
        Frames(static_cast<int>(seconds * 60.0f));
        pointer.Release();
        // The pump follows its shot by a moment.
        Frames(30);
        std::vector<std::string> heard;
        const auto& plays = audio->RecentPlays();
        for (std::size_t i = std::min(before, plays.size()); i < plays.size(); ++i) {
            if (plays[i].sound.starts_with("Shot")) {
                heard.push_back(plays[i].sound);
            }
        }
        return heard;
    }
};

TEST_F(FightSoundTest, EachWeaponFiresWithItsFamilysShot) {
    struct Case {
        WeaponType weapon;
        const char* shot;
        bool pumps;
    };
    const Case cases[] = {
        {WeaponType::Glock_17, "ShotPistol", false}, {WeaponType::DEagle, "ShotHeavyPistol", false},
        {WeaponType::P90, "ShotSmg", false},         {WeaponType::AK12, "ShotRifle", false},
        {WeaponType::SPAS12, "ShotShotgun", true},   {WeaponType::PKM, "ShotMachineGun", false},
        {WeaponType::M200, "ShotSniper", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        const std::vector<std::string> heard = ShotSounds(c.weapon, 1.0f);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), c.shot);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), c.shot) + std::count(heard.begin(), heard.end(), "ShotgunPump"),
                  static_cast<std::ptrdiff_t>(heard.size()));
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "ShotgunPump") > 0, c.pumps);
        game->GetSM()->Enter<MergeState>();
        Frames(2);
    }
}

// Ten seconds of the machine gun's fire (twenty shots a second) while thirty zombies groan around
// the character at their own pace: the pool never grows past its size and every shot gets a voice.
TEST_F(FightSoundTest, AMachineGunBurstOverAGroaningCrowdKeepsEveryShot) {
    engine::AudioSystem& sound = *audio;
    const std::string shot = "ShotMachineGun";
    int shots = 0;
    int heardShots = 0;
    std::array<float, 30> nextGroan{};
    for (std::size_t z = 0; z < nextGroan.size(); ++z) {
        nextGroan[z] = 0.1f * static_cast<float>(z % 7);
    }
    float fireTimer = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        const float time = static_cast<float>(frame) / 60.0f;
        for (std::size_t z = 0; z < nextGroan.size(); ++z) {
            if (time >= nextGroan[z]) {
                const float angle = static_cast<float>(z) * 0.7f;
                const glm::vec3 where(std::sin(angle) * 8.0f, 0.0f, 4.0f + std::cos(angle) * 8.0f);
                sound.PlayAt(z % 3 == 0 ? SoundIds::ZombieAttack : SoundIds::ZombieWalk, where);
                nextGroan[z] = time + 1.0f + 0.15f * static_cast<float>(z % 5);
            }
        }
        fireTimer += 1.0f / 60.0f;
        if (fireTimer >= 0.05f) {
            fireTimer -= 0.05f;
            ++shots;
            heardShots += sound.Play(shot) ? 1 : 0;
        }
        Frames(1);
        ASSERT_LE(sound.ActiveVoices(), engine::AudioMixer::kVoices) << frame;
    }
    EXPECT_GE(shots, 190);
    EXPECT_EQ(heardShots, shots);
    // The crowd was heard too, on the voices the shots left.
    const auto& recent = sound.RecentPlays();
    EXPECT_TRUE(std::any_of(recent.begin(), recent.end(), [](const auto& play) { return play.sound != "ShotMachineGun"; }));
}

}  // namespace
}  // namespace Tarnwick
