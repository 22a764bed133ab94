// The shipped player character in process: the pose table's weights, a weapon change while aiming,
// and the hits that kill it, which the scripted runs cannot reach before the fight exists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/PlayerCharacterContainer.h"
#include "combat/PlayerSkin.h"
#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/GameConfigs.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/content/RuntimeContent.h"
#include "engine/scene/Scene.h"
#include "persistence/SaveBox.h"
#include "screens/VibrationController.h"
#include "support/GameTestFixture.h"

namespace Tarnwick {
namespace {

// A flow with no states that remembers the states it was asked to enter.
class RecordingFlow : public IGlobalFlow {
public:
    BetweenStatesData& StatesData() override { return data; }
    // Handed out by reference, so a test can read back what the character wrote, such as
    // IsLevelEnded.
    BetweenStatesData data;
    std::vector<std::string> entered;

protected:
    IExitableState* FlowState(std::string_view) const override { return nullptr; }
    IExitableState* ActiveFlowState() const override { return nullptr; }
    // The name is copied into a string because a view may not outlive the call. Returning null
    // means no state is ever entered, so a test sees only the request.
    IExitableState* SwitchTo(std::string_view typeName) override {
        entered.emplace_back(typeName);
        return nullptr;
    }
};

// Every test starts from a character built from its template, holding the Glock_17 and just put in
// the shooting pose, with no frame run since.
class PlayerCharacterTest : public zm::test::GameTestFixture {
protected:
    // A failed ASSERT here makes the test framework skip the test body, so no test runs with a
    // null character.
    void SetUp() override {
        GameTestFixture::SetUp();
        engine.SetContent(&runtime);
        engine.Scenes().CreateScene("Level", 1);
        // The fixture's own copy, so a test can switch a setting such as IsCanPlayerDead for
        // itself.
        configs = Content().Data().Configs();
        auto copy = runtime.Instantiate(engine::TemplateRef{"templates/PlayerCharacter.json"});
        ASSERT_TRUE(copy) << copy.Error();
        character = copy->GetComponent<PlayerCharacterContainer>();
        ASSERT_TRUE(character->Init(configs, flow, box));
        character->CreateWeapon(WeaponType::Glock_17);
        character->SetShootingState();
        character->SetAimTarget(character->GetAimTarget());
        skin = character->Skin();
    }

    // Enough frames for a pose's 0.3 s tweens to end.
    void SettlePose() { Frames(30); }

    // Initialised while the fixture is being constructed, before SetUp runs, so it can use only
    // what the base class's constructor has already made ready.
    engine::RuntimeContent runtime{engine.Scenes(), Content().Templates(), Content().Data().Records()};
    GameConfigs configs;
    RecordingFlow flow;
    SaveBox box;
    // Not owned: both pointers refer to parts of the copy instantiated in SetUp.
    PlayerCharacterContainer* character = nullptr;
    PlayerSkin* skin = nullptr;
};

TEST_F(PlayerCharacterTest, EachPoseTweensTheAimWeightsAsItsRowSays) {
    EXPECT_EQ(character->StateName(), "PlayerAimingState");
    EXPECT_FLOAT_EQ(skin->BodyAimWeight(), 0.0f) << "the shooting pose starts its weights from 0";
    // At 60 frames a second this is 0.15 s, half of the 0.3 s tween, so the weight is caught on
    // its way up.
    Frames(9);
    const float halfway = skin->BodyAimWeight();
    // A pose that restarted would put the weight back to 0, which the next check would catch.
    character->SetShootingState();
    EXPECT_FLOAT_EQ(skin->BodyAimWeight(), halfway) << "a second shooting pose changes nothing";
    SettlePose();
    EXPECT_FLOAT_EQ(skin->BodyAimWeight(), 0.6f) << "the authored weight";
    EXPECT_FLOAT_EQ(skin->RightHandAimWeight(), 1.0f);
    EXPECT_TRUE(skin->IsAimLayerActive());

    // Idle and running lower both weights and leave the layer on; each row starts from aiming.
    engine::Node& endPoint = engine.Scenes().ActiveScene()->CreateNode("EndPoint");
    struct Row {
        const char* state;
        std::function<void()> enter;
    };
    // The running pose also needs somewhere to run to, hence the end point node; its second
    // argument is left empty.
    for (const Row& row : {Row{"PlayerIdleState", [&] { character->SetIdleState(); }},
                           Row{"PlayerRunningState", [&] { character->SetRunningState(endPoint, {}); }}}) {
        // Going back to aiming raises both weights first. Without it the second row would start
        // from the 0 left by the first and pass even if running lowered nothing.
        character->SetShootingState();
        SettlePose();
        row.enter();
        EXPECT_EQ(character->StateName(), row.state);
        SettlePose();
        EXPECT_FLOAT_EQ(skin->BodyAimWeight(), 0.0f) << row.state;
        EXPECT_FLOAT_EQ(skin->RightHandAimWeight(), 0.0f) << row.state;
        EXPECT_TRUE(skin->IsAimLayerActive()) << "the layer stays on: " << row.state;
    }
    character->SetShootingState();
    SettlePose();
    EXPECT_FLOAT_EQ(skin->RightHandAimWeight(), 1.0f) << "aiming again after the idle pose";
}

// The swap must carry over everything tied to the old weapon: the left hand's constraint has to
// point at the new weapon's target and hint, while the character stays in its aiming state.
TEST_F(PlayerCharacterTest, AWeaponChangedWhileAimingIsGrippedAndAimedAtOnce) {
    SettlePose();
    // A handle can be asked whether its node still exists, where a plain pointer to the destroyed
    // pistol would dangle.
    const engine::Handle<engine::Node> pistol(&skin->CurrentWeapon()->GetNode());
    character->CreateWeapon(WeaponType::M200);
    // Two frames are far shorter than a pose's 0.3 s tween, so the grip and aim checked below
    // cannot come from playing the pose again.
    Frames(2);
    EXPECT_FALSE(pistol) << "the old weapon went";
    ASSERT_NE(skin->CurrentWeapon(), nullptr);
    const auto* ik = skin->GetNode().GetComponentInChildren<engine::TwoBoneIKConstraint>(true);
    EXPECT_EQ(ik->target.Get(), skin->CurrentWeapon()->LeftHandTarget.Get());
    EXPECT_EQ(ik->hint.Get(), skin->CurrentWeapon()->LeftHandHint.Get());
    EXPECT_EQ(character->StateName(), "PlayerAimingState");
    EXPECT_EQ(character->GetCurrentWeaponType(), WeaponType::M200);
    EXPECT_LT(skin->LeftHandError(), 0.05f);
    EXPECT_LT(skin->AimError(), 5.0f);
}

// Every blow flashes the screen's edges (harder as health runs low) and pulses the phone; the shown
// health eases down and reaches 0 at the killing blow, and two killing blows lose the level once.
TEST_F(PlayerCharacterTest, BlowsFlashAndPulseAndTheShownHealthFallsToZeroAtDeath) {
    // The controller keeps this pointer in static state that outlasts the test, so the same object
    // is released at the end.
    VibrationController::SetHaptics(&engine.GetHaptics());
    // Pulses are counted from here, so calls recorded earlier do not matter.
    const std::size_t pulsesBefore = engine.GetHaptics().RecordedCalls().size();
    const float full = character->Health().DefaultHealth();
    ASSERT_GT(full, 0.0f);
    EXPECT_EQ(character->HitFlash(), 0.0f);
    // With a full health of 100 the blows would leave 75, then 25, then nothing; the last hit
    // lands on a character already dead.
    character->TakeDamage(full / 4.0f, false);
    const float firstFlash = character->HitFlash();
    EXPECT_GT(firstFlash, 0.3f);
    // Must hold before the next line reads the last recorded call.
    ASSERT_EQ(engine.GetHaptics().RecordedCalls().size(), pulsesBefore + 1);
    EXPECT_FLOAT_EQ(engine.GetHaptics().RecordedCalls().back().amplitude, 0.6f);
    Frames(60);
    EXPECT_FLOAT_EQ(character->Health().ShownFraction(), 0.75f);
    EXPECT_EQ(character->HitFlash(), 0.0f) << "the flash fades within a second";
    character->TakeDamage(full / 2.0f, false);
    EXPECT_GT(character->HitFlash(), firstFlash) << "a quarter of health left flashes harder";
    character->TakeDamage(full, false);
    // The flag differs from the blow before, yet this hit may add neither a pulse nor a second
    // LoseState.
    character->TakeDamage(full, true);
    EXPECT_EQ(engine.GetHaptics().RecordedCalls().size(), pulsesBefore + 3) << "no pulse after death";
    EXPECT_EQ(flow.entered, std::vector<std::string>{"LoseState"});
    EXPECT_TRUE(flow.data.IsLevelEnded);
    EXPECT_EQ(character->StateName(), "PlayerDeathState");
    EXPECT_FALSE(skin->IsAimLayerActive());
    Frames(30);
    // Compared exactly: the shown health has to arrive at 0, not merely come close.
    EXPECT_EQ(character->Health().ShownFraction(), 0.0f);
    VibrationController::ReleaseHaptics(&engine.GetHaptics());
}

TEST_F(PlayerCharacterTest, ACharacterThatCannotDieIgnoresEveryHit) {
    // Changed after Init, so the test also relies on the character reading the fixture's settings
    // when it is hit and not a copy taken earlier.
    configs.IsCanPlayerDead = false;
    character->TakeDamage(1e6f, true);
    EXPECT_FLOAT_EQ(character->Health().CurrentHealth(), character->Health().DefaultHealth());
    EXPECT_EQ(character->HitFlash(), 0.0f);
    EXPECT_TRUE(flow.entered.empty());
}

}  // namespace
}  // namespace Tarnwick
