/*
 * Checks how the screen root collects its panels and shows one at a time, using spy panels in a
 * small node tree instead of shipped content. SetUp builds the tree, and a test then initialises
 * the root before it enables or looks up a panel. Each spy writes its calls into the fixture's
 * shared log, which shows the order across panels, while Shown() gives the final state. Panels are
 * told apart by their exact type, which is why one spy derives from another.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GameConfigs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "persistence/SaveBox.h"
#include "screens/PayloadData.h"
#include "screens/UIRootCanvas.h"
#include "screens/FakeFlow.h"
#include "support/GameTestFixture.h"

namespace zm::test {
namespace {

using Tarnwick::PayloadData;
using Tarnwick::UICanvasPanel;
using Tarnwick::UIRootCanvas;

// Panels that write every call into one shared log, so the order across panels shows.
class SpyPanel : public UICanvasPanel {
public:
    // Logs after the base class has done its work; the entry is the node's name and the call, such
    // as "Merge Enable".
    void Enable() override {
        UICanvasPanel::Enable();
        Log("Enable");
    }
    void EnableWithPayload(const PayloadData& payload) override {
        UICanvasPanel::EnableWithPayload(payload);
        Log(payload.IsShowAnimation ? "EnableWithPayload(true)" : "EnableWithPayload(false)");
    }
    void Disable() override {
        UICanvasPanel::Disable();
        Log("Disable");
    }

    std::vector<std::string>* calls = nullptr;
    int localInits = 0;

protected:
    void LocalInit() override { ++localInits; }

private:
    void Log(const std::string& call) {
        if (calls != nullptr) {
            calls->push_back(GetNode().Name() + " " + call);
        }
    }
};
// The root holds one panel per type, so each spy in the tree needs a class of its own, even with
// nothing to add.
class LobbySpy : public SpyPanel {};
class MergeSpy : public SpyPanel {};
// Derived from another panel's class: still a type of its own.
class MergeSpyVariant : public MergeSpy {};

class UIRootCanvasTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::Scene& scene = engine.Scenes().CreateScene("Boot", 0);
        engine::Node& rootNode = scene.CreateNode("UIRootCanvas");
        rootNode.AddComponent<engine::Canvas>();
        rootNode.AddComponent<engine::RectTransform>();
        root = &rootNode.AddComponent<UIRootCanvas>();
        lobby = &AddPanel<LobbySpy>(rootNode, "Lobby", true);
        // A panel deeper down and inactive from the start is collected too.
        engine::Node& group = rootNode.CreateChild("Group");
        merge = &AddPanel<MergeSpy>(group, "Merge", false);
        // Comes last although it sits higher in the tree than Merge: the expected order is depth
        // first, so Lobby, Merge, Variant.
        variant = &AddPanel<MergeSpyVariant>(rootNode, "Variant", true);
    }

    template <class T>
    T& AddPanel(engine::Node& parent, const std::string& name, bool active) {
        engine::Node& node = parent.CreateChild(name);
        // Set before the component is added, so the Merge panel is created on a node that is
        // already inactive.
        node.SetActive(active);
        T& panel = node.AddComponent<T>();
        panel.calls = &calls;
        return panel;
    }

    void Init() {
        root->Init(flow, configs, save, nullptr);
        // Init itself disables each panel, so its entries are dropped and a test sees only what it
        // does afterwards.
        calls.clear();
    }

    std::vector<bool> Shown() const { return {lobby->IsShown(), merge->IsShown(), variant->IsShown()}; }

    FakeFlow flow;
    Tarnwick::GameConfigs configs;
    Tarnwick::SaveBox save;
    std::vector<std::string> calls;
    UIRootCanvas* root = nullptr;
    LobbySpy* lobby = nullptr;
    MergeSpy* merge = nullptr;
    MergeSpyVariant* variant = nullptr;
};

TEST_F(UIRootCanvasTest, InitSetsUpEveryPanelOnceInHierarchyOrderAndHidesThemAll) {
    // Calls the root directly, since the fixture's Init would clear the log that is checked here.
    root->Init(flow, configs, save, nullptr);

    EXPECT_EQ(calls, (std::vector<std::string>{"Lobby Disable", "Merge Disable", "Variant Disable"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    for (const SpyPanel* panel : {static_cast<SpyPanel*>(lobby), static_cast<SpyPanel*>(merge),
                                  static_cast<SpyPanel*>(variant)}) {
        EXPECT_EQ(panel->localInits, 1);
    }
    ASSERT_EQ(root->Panels().size(), 3u);
    EXPECT_EQ(root->Canvas(), root->GetNode().GetComponent<engine::Canvas>());
}

TEST_F(UIRootCanvasTest, EnablePanelShowsTheExactTypeOnlyWalkingThePanelsInOrder) {
    Init();
    root->EnablePanel<LobbySpy>();
    calls.clear();

    root->EnablePanel<MergeSpy>();
    // Variant gets a Disable though it was hidden already: the walk calls each panel, not just
    // those that change.
    EXPECT_EQ(calls, (std::vector<std::string>{"Lobby Disable", "Merge Enable", "Variant Disable"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));

    // Shown already: its Enable runs again, so an entry animation restarts.
    calls.clear();
    root->EnablePanel<MergeSpy>();
    EXPECT_EQ(calls, (std::vector<std::string>{"Lobby Disable", "Merge Enable", "Variant Disable"}));

    root->EnablePanel<MergeSpyVariant>();
    // Variant is a MergeSpy by inheritance, yet Merge is hidden when Variant shows, so the two are
    // told apart by exact type and not by a cast.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(&root->GetPanel<MergeSpy>(), merge);
    EXPECT_EQ(&root->GetPanel<MergeSpyVariant>(), variant);
}

TEST_F(UIRootCanvasTest, EnablingAPanelObjectGivesItThePayloadAndHidesTheOthers) {
    Init();
    root->EnablePanel(*merge, PayloadData(true));
    // No "Merge Enable" appears, so the payload call takes the place of the plain Enable and does
    // not come on top of it.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Lobby Disable", "Merge EnableWithPayload(true)", "Variant Disable"}));

    root->DeactivatePanels();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(UIRootCanvasTest, ThePanelsDumpSaysWhichPanelShows) {
    Init();
    root->EnablePanel<LobbySpy>();
    nlohmann::ordered_json state;
    engine.DumpSections().WriteTo(state);
    EXPECT_EQ(state["panels"], (nlohmann::ordered_json{{"LobbySpy", true}, {"MergeSpy", false},
                                                        {"MergeSpyVariant", false}}));
}

TEST_F(UIRootCanvasTest, ASecondPanelOfOneTypeIsReportedAndLeftOut) {
    // Added as the last child, so the walk meets the original Lobby first; that one is kept and
    // the newcomer left out.
    AddPanel<LobbySpy>(root->GetNode(), "Lobby again", true);
    root->Init(flow, configs, save, nullptr);

    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "Two panels of type LobbySpy")) << ::testing::PrintToString(log.Texts());
    EXPECT_EQ(root->Panels().size(), 3u);
    EXPECT_EQ(&root->GetPanel<LobbySpy>(), lobby);
}

TEST_F(UIRootCanvasTest, AskingForAPanelTypeThatIsNotThereIsAProgrammingError) {
    Init();
    // Each spy derives from UICanvasPanel, but a base class matches none of them, so the lookup
    // throws.
    EXPECT_THROW(root->GetPanel<UICanvasPanel>(), std::out_of_range);
}

// FindPanel is GetPanel for the callers that can do without a screen: the same exact type, or null.
TEST_F(UIRootCanvasTest, FindPanelGivesThePanelOfExactlyTheTypeOrNull) {
    Init();
    EXPECT_EQ(root->FindPanel<MergeSpy>(), merge);
    EXPECT_EQ(root->FindPanel<MergeSpyVariant>(), variant);
    EXPECT_EQ(root->FindPanel<SpyPanel>(), nullptr);
    EXPECT_EQ(root->FindPanel<UICanvasPanel>(), nullptr);
}

}  // namespace
}  // namespace zm::test
