/*
 * Checks the shipped screen root against what the game expects of it: the panels it holds, the
 * nodes that scripts tap by name, the level text and the start button's way into the next state.
 * The fixture copies the root into the boot scene and initialises it with a fake flow, default
 * configs and a save that tests change directly. Results are then read from the nodes, the
 * recorded haptic calls or the states entered. A separate test plays the vibration effects on an
 * engine of its own.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "combat/LevelDesignController.h"
#include "combat/ShootingPanel.h"
#include "core/LosePanel.h"
#include "core/WinPanel.h"
#include "data/GameConfigs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "merge/MergePanel.h"
#include "persistence/SaveBox.h"
#include "screens/FakeFlow.h"
#include "screens/LobbyPanel.h"
#include "screens/UIRootCanvas.h"
#include "screens/VibrationController.h"
#include "screens/ShippedSceneTest.h"

namespace zm::test {
namespace {

using Tarnwick::LobbyPanel;
using Tarnwick::UIRootCanvas;

// The shipped screen root on an interface camera, initialised as the flow does it.
class ShippedScreensTest : public ShippedSceneTest {
protected:
    void SetUp() override {
        ShippedSceneTest::SetUp();
        // Needs the base SetUp first, which creates the active scene this camera node goes into.
        camera = &engine.Scenes().ActiveScene()->CreateNode("UICamera").AddComponent<engine::Camera>();
        root = CopyOf<UIRootCanvas>("templates/ui/UIRootCanvas.json");
        ASSERT_NE(root, nullptr);
        root->Init(flow, configs, save, camera);
    }

    // Tests look nodes up while their panel is still hidden, so the search has to reach into
    // hidden panels as well.
    engine::Node* Named(std::string_view name) const { return root->GetNode().FindInChildren(name, true); }

    FakeFlow flow;
    Tarnwick::GameConfigs configs;
    Tarnwick::SaveBox save;
    engine::Camera* camera = nullptr;
    UIRootCanvas* root = nullptr;
};

TEST_F(ShippedScreensTest, TheRootHoldsTheSixPanelsAllHiddenOnTheInterfaceCamera) {
    const std::vector<std::string> expected{"LobbyPanel", "MergePanel", "ShootingPanel",
                                            "WinPanel",   "LosePanel",  "PausePanel"};
    std::vector<std::string> found;
    for (const UIRootCanvas::PanelData& data : root->Panels()) {
        found.emplace_back(data.Panel->TypeName());
        EXPECT_FALSE(data.Panel->IsShown()) << data.Panel->TypeName();
    }
    // Compares the whole list, so a missing, extra or reordered panel fails here.
    EXPECT_EQ(found, expected);
    EXPECT_EQ(root->Canvas()->WorldCamera(), camera);
    // GetPanel throws std::out_of_range for a type it does not hold, so the bare calls are checks
    // in themselves.
    root->GetPanel<Tarnwick::MergePanel>();
    root->GetPanel<Tarnwick::ShootingPanel>();
    root->GetPanel<Tarnwick::WinPanel>();
    root->GetPanel<Tarnwick::LosePanel>();
}

TEST_F(ShippedScreensTest, EveryNodeScriptsTapSitsInItsPanel) {
    struct Case {
        const char* panel;
        std::vector<std::string> nodes;
    };
    std::vector<std::string> merge{"BuyButton", "PlayButton", "DestroyButton", "CloseButton0", "CloseButton1"};
    for (int cell = 0; cell < 12; ++cell) {
        merge.push_back("Cell" + std::to_string(cell));
    }
    const std::vector<Case> cases{
        {"LobbyPanel", {"StartButton"}},
        {"MergePanel", merge},
        {"WinPanel", {"NextLevelButton"}},
        {"LosePanel", {"RestartButton"}},
        {"PausePanel", {"ResumeButton", "QuitButton"}},
    };
    for (const Case& c : cases) {
        const engine::Node* panel = Named(c.panel);
        ASSERT_NE(panel, nullptr) << c.panel;
        for (const std::string& name : c.nodes) {
            const engine::Node* node = const_cast<engine::Node*>(panel)->FindInChildren(name, true);
            ASSERT_NE(node, nullptr) << c.panel << " has no " << name;
            EXPECT_NE(node->GetComponent<engine::RectTransform>(), nullptr) << name;
        }
    }
}

TEST_F(ShippedScreensTest, TheLobbyShowsTheDisplayedLevelEveryTimeItOpens) {
    save.displayLevelIndex = 7;
    root->EnablePanel<LobbyPanel>();
    const engine::Text* level = Named("LevelText")->GetComponent<engine::Text>();
    EXPECT_EQ(level->text, "Level 7");

    // Changes the save that Init was given, without another Init: opening the panel must read the
    // level afresh and write it into the same text component.
    save.displayLevelIndex = 8;  // a won level
    root->EnablePanel<LobbyPanel>();
    EXPECT_EQ(level->text, "Level 8");
}

// The start button leads into the merge phase when the first stage asks for one, else straight into
// the fight; it buzzes while the saved vibration setting is on, and only then.
TEST_F(ShippedScreensTest, TheStartButtonBuzzesAndEntersTheStateTheFirstStageAsksFor) {
    struct Case {
        bool hasMergeOnStage;
        bool vibration;
        const char* entered;
    };
    // The first case expects MergeState and one buzz, the second ShootState with false and no
    // buzz.
    for (const Case c : {Case{true, true, "MergeState"}, Case{false, false, "ShootState(false)"}}) {
        FakeFlow caseFlow;
        engine::Node& levelNode = engine.Scenes().ActiveScene()->CreateNode("Level");
        auto& level = levelNode.AddComponent<Tarnwick::LevelDesignController>();
        level.Stages.resize(2);
        level.Stages[0].HasMergeOnStage = c.hasMergeOnStage;
        // The second stage asks for the opposite, so taking the answer from the wrong stage would
        // enter the other state.
        level.Stages[1].HasMergeOnStage = !c.hasMergeOnStage;
        caseFlow.data.LevelController = &level;
        save.enableVibro = c.vibration;
        // Points the root at this case's flow, whose record starts out empty, so Entered() holds
        // just the state this tap led to.
        root->Init(caseFlow, configs, save, camera);
        root->EnablePanel<LobbyPanel>();
        Frames(1);
        // Recorded calls pile up over both cases, so the tap is judged by the growth of the list,
        // by one or by none.
        const std::size_t hapticsBefore = engine.GetHaptics().RecordedCalls().size();

        const engine::ScreenRect start = engine::ScreenRect::Of(*Named("StartButton")->GetComponent<engine::RectTransform>());
        ASSERT_TRUE(start.visible);
        Tap(start.center);

        EXPECT_EQ(caseFlow.Entered(), (std::vector<std::string>{c.entered}));
        // An assert, because back() below must not run on an empty list.
        ASSERT_EQ(engine.GetHaptics().RecordedCalls().size(), hapticsBefore + (c.vibration ? 1 : 0));
        if (c.vibration) {
            const engine::HapticCall& buzz = engine.GetHaptics().RecordedCalls().back();
            EXPECT_FLOAT_EQ(buzz.amplitude, 0.2f);
            EXPECT_FLOAT_EQ(buzz.frequency, 0.05f);
        }
        levelNode.Destroy();
    }
}

TEST(VibrationControllerTest, EachEffectPlaysItsOwnPattern) {
    engine::Engine engine;
    Tarnwick::VibrationController::SetHaptics(&engine.GetHaptics());
    struct Case {
        void (*play)();
        float amplitude, frequency, duration;
    };
    const std::vector<Case> cases{
        {&Tarnwick::VibrationController::Button, 0.2f, 0.05f, 0.05f},
        {&Tarnwick::VibrationController::Shot, 0.2f, 0.07f, 0.05f},
        {&Tarnwick::VibrationController::DestroyEnemy, 0.3f, 0.15f, 0.2f},
        {&Tarnwick::VibrationController::EnemyExplosion, 0.3f, 0.1f, 0.1f},
        {&Tarnwick::VibrationController::PlayerHit, 0.6f, 0.25f, 0.15f},
    };
    for (const Case& c : cases) {
        c.play();
        const engine::HapticCall& call = engine.GetHaptics().RecordedCalls().back();
        EXPECT_EQ(call.kind, engine::HapticCall::Kind::Play);
        EXPECT_FLOAT_EQ(call.amplitude, c.amplitude);
        EXPECT_FLOAT_EQ(call.frequency, c.frequency);
        EXPECT_FLOAT_EQ(call.duration, c.duration);
    }
    // Looking at the last call alone would miss an effect that plays twice; five effects must
    // leave five calls.
    EXPECT_EQ(engine.GetHaptics().RecordedCalls().size(), cases.size());
    // The controller is given its haptics through static calls while the engine is local to this
    // test, so the link is dropped before the engine is destroyed.
    Tarnwick::VibrationController::ReleaseHaptics(&engine.GetHaptics());
}

}  // namespace
}  // namespace zm::test
