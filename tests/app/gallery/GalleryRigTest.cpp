// The shipped player armed as the gallery (and a fight) arms it: the weapon on the right hand's
// mount, the left hand on its grip through IK, the body turned to the aim target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameContent.h"
#include "app/gallery/GalleryCopy.h"
#include "app/gallery/GalleryRig.h"
#include "engine/anim/Animator.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/GameTestFixture.h"

namespace app {
namespace {

constexpr int kSettleFrames = 40;  // past the 0.2 s blend into aiming

float DegreesBetween(const glm::vec3& a, const glm::vec3& b) {
    const float cosine = glm::dot(glm::normalize(a), glm::normalize(b));
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

class GalleryRigTest : public zm::test::GameTestFixture {
protected:
    // The player at the origin holding `weapon`, aiming; null when something is missing.
    engine::Node* ArmedPlayer(const std::string& weaponPath) {
        engine::ContentReport& report = Content().Report();
        const engine::Node* player = Content().Templates().Get("templates/PlayerCharacter.json", report).root;
        const engine::Node* gun = Content().Templates().Get(weaponPath, report).root;
        if (player == nullptr || gun == nullptr) {
            return nullptr;
        }
        std::unique_ptr<engine::Node> copy = GalleryCopy::Of(*player).root;
        if (!GalleryRig::MountWeapon(*copy, GalleryCopy::Of(*gun).root)) {
            return nullptr;
        }
        engine::Node& stage = scene.CreateNode("Stage");
        stage.SetLocalScale(glm::vec3(0.6f));
        stage.SetLocalRotation(engine::Quaternions::Euler(0.0f, 160.0f, 0.0f));
        engine::Node& root = *copy;
        stage.AdoptChild(std::move(copy));
        return &root;
    }

    engine::Scene& scene = engine.Scenes().CreateScene("Stage", 0);
};

TEST_F(GalleryRigTest, TheAimingPlayerPointsItsWeaponAtTheTargetWithTheLeftHandOnTheGrip) {
    // Long rifles and pistols alike: the mount and the grip must suit every weapon of the chain.
    for (const std::string& path : Content().Root().ListFiles("templates/weapons", ".json")) {
        const std::string weapon = std::filesystem::path(path).stem().string();
        SCOPED_TRACE(weapon);
        engine::Node* player = ArmedPlayer(path);
        ASSERT_NE(player, nullptr);
        engine::Node* target = player->FindInChildren("AimTarget", true);
        engine::Node* held = player->FindInChildren(weapon, true);
        engine::Node* grip = player->FindInChildren("LeftHandTarget", true);
        engine::Node* leftHand = player->FindInChildren("LeftHand", true);
        engine::Animator* animator = player->GetComponentInChildren<engine::Animator>(true);
        ASSERT_TRUE(target != nullptr && held != nullptr && grip != nullptr && leftHand != nullptr &&
                    animator != nullptr);
        animator->SetBool("IsShooting", true);
        // Straight ahead, then off to the side and up, as the gallery's circling target goes.
        for (const glm::vec3 aim : {glm::vec3(0.0f, 1.45f, 10.0f), glm::vec3(2.5f, 2.0f, 10.0f)}) {
            target->SetLocalPosition(aim);
            for (int frame = 0; frame < kSettleFrames; ++frame) {
                if (frame % 13 == 0) {
                    animator->SetTrigger("FiringTrigger");
                }
                Frames(1);
            }
            const glm::vec3 forward = held->Rotation() * engine::Vectors::kForward;
            EXPECT_LT(DegreesBetween(forward, target->Position() - held->Position()), 5.0f)
                << "aim " << aim.x << ", " << aim.y;
            EXPECT_LT(glm::length(leftHand->Position() - grip->Position()), 0.05f);
        }
    }
}

}  // namespace
}  // namespace app
