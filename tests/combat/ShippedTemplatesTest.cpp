#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/ArmorData.h"
#include "combat/EnemyController.h"
#include "combat/ShootableTrigger.h"
#include "data/WeaponType.h"
#include "engine/content/LayerNames.h"
#include "engine/render/SpriteLibrary.h"
#include "support/GameTestFixture.h"

namespace Tarnwick {
namespace {

// The game finds bones by part of a name, depth first in child order, below the object it starts
// from: a node called "Headlight" before the head would take the head's hit zone.
const engine::Node* FirstNamed(const engine::Node& parent, std::string_view text) {
    // Tests a child before its descendants, and a child's whole subtree before the next sibling.
    // The parent's own name is not looked at. The match is case-sensitive.
    for (const auto& child : parent.Children()) {
        if (child->Name().find(text) != std::string::npos) {
            return child.get();
        }
        if (const engine::Node* found = FirstNamed(*child, text)) {
            return found;
        }
    }
    return nullptr;
}

class ShippedTemplatesTest : public zm::test::GameTestFixture {
protected:
    static const engine::Node& Template(const std::string& path) {
        const engine::Node* root = Content().Templates().Get(path, Content().Report()).root;
        EXPECT_NE(root, nullptr) << path;
        static const engine::Node empty("missing");
        return root != nullptr ? *root : empty;
    }
};

TEST_F(ShippedTemplatesTest, ZombiesCarryTheBonesAndPiecesTheGameFindsByName) {
    struct Case {
        std::string Path;
        bool IsArmored;
    };
    std::vector<Case> cases = {{"templates/enemies/Walker.json", false},
                               {"templates/enemies/Runner.json", false},
                               {"templates/enemies/Exploder.json", false},
                               {"templates/enemies/Armored.json", true},
                               {"templates/PlayerCharacter.json", false}};
    // The random models replace the built-in one, so each must hold the same bones.
    for (const std::string& skin : Content().Root().ListFiles("templates/enemies/skins", ".json")) {
        cases.push_back({skin, skin.find("Armored") != std::string::npos});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        const engine::Node& root = Template(c.Path);
        for (std::string_view bone : {"Head", "Spine"}) {
            const engine::Node* found = FirstNamed(root, bone);
            ASSERT_NE(found, nullptr) << bone;
            EXPECT_EQ(found->Name(), bone);
        }
        for (std::string_view piece : {"Helmet", "Armor"}) {
            const engine::Node* found = FirstNamed(root, piece);
            EXPECT_EQ(found != nullptr && found->Name() == piece, c.IsArmored) << piece;
        }
    }
}

TEST_F(ShippedTemplatesTest, ZombieRootsCarryTheirKindAndLimbHitZones) {
    engine::ContentReport report;
    const std::optional<int> hitZoneLayer =
        engine::LayerNames::Load(Content().Root(), report).Find("HitZone");
    ASSERT_TRUE(hitZoneLayer.has_value());
    for (const char* kind : {"Walker", "Runner", "Exploder", "Armored"}) {
        SCOPED_TRACE(kind);
        const engine::Node& root = Template(std::string("templates/enemies/") + kind + ".json");
        const auto* enemy = root.GetComponent<EnemyController>();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->Configs().Path(), std::string("configs/EnemyConfigs/") + kind + ".json");
        EXPECT_TRUE(enemy->HealthbarPoint());
        EXPECT_EQ(root.GetComponent<ArmorData>() != nullptr, std::string_view(kind) == "Armored");

        std::vector<ShootableTrigger*> zones;
        root.GetComponentsInChildren(zones, true);
        EXPECT_EQ(zones.size(), 8u) << "upper and lower arms and legs";
        for (const ShootableTrigger* zone : zones) {
            EXPECT_EQ(zone->BodyPart, BodyPart::Other);
            EXPECT_EQ(zone->GetNode().Layer(), *hitZoneLayer);
        }
    }
}

TEST_F(ShippedTemplatesTest, WeaponsHaveTheNodesTheRigUses) {
    for (const auto& [type, name] : kWeaponTypeNames) {
        // None stands for no weapon and has no template to check.
        if (type == WeaponType::None) {
            continue;
        }
        SCOPED_TRACE(name);
        const engine::Node& root = Template("templates/weapons/" + std::string(name) + ".json");
        const engine::Node* shootPoint = root.Find("ShootPoint");
        const engine::Node* leftHand = root.Find("LeftHandTarget");
        // Fatal for these two, because their positions are read below. The hint is only checked
        // for being there.
        ASSERT_NE(shootPoint, nullptr);
        ASSERT_NE(leftHand, nullptr);
        EXPECT_NE(root.Find("LeftHandHint"), nullptr);
        // The muzzle is ahead of the grip and of the supporting hand, and faces back down the
        // barrel: the flash is turned to look opposite to it, out of the muzzle.
        EXPECT_GT(shootPoint->Position().z, leftHand->Position().z);
        // Allows a turn of about 2.5 degrees away from straight back along -z.
        EXPECT_LT(shootPoint->Forward().z, -0.999f);
    }
}

// The board tells weapons apart by the picture of each one's model, on a plate of its tier; no
// number, which would not match the popup's.
TEST_F(ShippedTemplatesTest, WeaponIconsShowTheirOwnModelsPictureAndNoNumber) {
    std::vector<std::string> pictures;
    for (const auto& [type, name] : kWeaponTypeNames) {
        if (type == WeaponType::None) {
            continue;
        }
        SCOPED_TRACE(name);
        engine::ContentReport report;
        const std::optional<engine::SpriteDefinition> icon = engine::SpriteLibrary::ReadDefinition(
            Content().Root(), "sprites/weapons/" + std::string(name), report);
        ASSERT_TRUE(icon.has_value());
        EXPECT_FALSE(report.HasErrors()) << report.ToString();
        EXPECT_TRUE(icon->label.empty());
        EXPECT_TRUE(engine::SpriteLibrary::ReadPicture(Content().Root(), "sprites/weapons/" + std::string(name),
                                                       *icon, report))
            << report.ToString();
        EXPECT_EQ(std::count(pictures.begin(), pictures.end(), icon->image), 0);
        pictures.push_back(icon->image);
    }
}

}  // namespace
}  // namespace Tarnwick
