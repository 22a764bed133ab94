// The merge board and its screen in process, on the shipped screen root: what scripted runs cannot
// see (the store between save points, the log, the widgets' texts and fades).
#include <memory>

#include <gtest/gtest.h>

#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/CoinsController.h"
#include "data/GameConfigs.h"
#include "data/ICoinCounters.h"
#include "data/ICoinsCollector.h"
#include "engine/content/RuntimeContent.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "merge/CellContainer.h"
#include "merge/MergeFieldSaver.h"
#include "merge/MergePanel.h"
#include "merge/Merger.h"
#include "persistence/SaveBox.h"
#include "screens/UIRootCanvas.h"
#include "support/GameTestFixture.h"
#include "support/TempDir.h"

namespace Tarnwick {
namespace {

// A flow with no states: the board only reaches the shared record.
class RecordOnlyFlow : public IGlobalFlow, public ICoinCounters, public ICoinsCollector {
public:
    BetweenStatesData& StatesData() override { return data; }
    // The balance goes to the merge panel whichever screen is named. The panel is dereferenced
    // directly, so SetUp sets it before it creates the CoinsController that is given this flow.
    void UpdateCoins(CoinsScreen, std::int32_t balance) override { panel->UpdateCoins(balance); }
    glm::vec3 CollectorPosition() const override { return glm::vec3(0.0f); }

    BetweenStatesData data;
    // Not owned: it points at the panel found on the instantiated screen root.
    MergePanel* panel = nullptr;

protected:
    IExitableState* FlowState(std::string_view) const override { return nullptr; }
    IExitableState* ActiveFlowState() const override { return nullptr; }
    IExitableState* SwitchTo(std::string_view) override { return nullptr; }
};

// Runs a real store on a file in a temporary folder, so a test can open that file a second time
// and read what has been saved.
class MergeBoardTest : public zm::test::GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        ASSERT_TRUE(storage.Open(SavePath()).ok);
        engine.SetStorage(&storage);
        engine.SetContent(&runtime);
        configs = &Content().Data().Configs();
        engine::Scene& scene = engine.Scenes().CreateScene("Boot", 0);
        host = &scene.CreateNode("Game").AddComponent<engine::Component>();
        auto root = runtime.Instantiate(engine::TemplateRef{"templates/ui/UIRootCanvas.json"});
        ASSERT_TRUE(root) << root.Error();
        uiRoot = root->GetComponent<UIRootCanvas>();
        uiRoot->Init(flow, *configs, box, nullptr);
        panel = &uiRoot->GetPanel<MergePanel>();
        // Must come before the CoinsController is created, since a balance update through the flow
        // ends at this pointer.
        flow.panel = panel;
        coins = std::make_unique<CoinsController>(box, *configs, flow, *host, flow);
        flow.data.CoinsController = coins.get();
        Frames(1);
    }
    void TearDown() override {
        // The merger and the coins controller were given references to scene objects, so both go
        // before the base class takes the engine down. The merger goes first because its flow's
        // data points at the coins controller.
        merger.reset();
        coins.reset();
        GameTestFixture::TearDown();
    }

    // Builds a new Merger and drops any earlier one, so a reference from an earlier call no longer
    // holds. Values the restore should find must be in the store before RecreateSavedField runs.
    Merger& Board() {
        merger = std::make_unique<Merger>(*panel, flow, box, *configs, *host);
        return *merger;
    }
    std::filesystem::path SavePath() const { return dir.Path() / "save.db"; }

    // Declared before the store, so the folder is destroyed after it.
    zm::test::TempDir dir;
    engine::KeyValueStore storage;
    engine::RuntimeContent runtime{engine.Scenes(), Content().Templates(), Content().Data().Records()};
    const GameConfigs* configs = nullptr;
    SaveBox box;
    RecordOnlyFlow flow;
    engine::Component* host = nullptr;
    UIRootCanvas* uiRoot = nullptr;
    MergePanel* panel = nullptr;
    std::unique_ptr<CoinsController> coins;
    std::unique_ptr<Merger> merger;
};

TEST_F(MergeBoardTest, TheRestoreTakesKnownWeaponsSilentlyAndWarnsOfTheRest) {
    storage.SetInt("0CELL_PREF", 4);   // MP5
    storage.SetInt("3CELL_PREF", 7);   // AK12
    storage.SetInt("5CELL_PREF", 42);  // no such weapon
    // The value a save point writes for an empty cell, so it must read back as empty.
    storage.SetInt("6CELL_PREF", -1);
    storage.SetInt("40CELL_PREF", 1);  // beyond the board
    Merger& board = Board();
    board.RecreateSavedField();
    Frames(2);
    std::vector<WeaponType> types;
    for (const CellContainer* cell : board.Cells()) {
        types.push_back(cell->WeaponType);
    }
    // Apart from cells 0 and 3 the whole board must be None: cells without a key, the unknown 42
    // in cell 5 and the -1 in cell 6.
    std::vector<WeaponType> expected(board.Cells().size(), WeaponType::None);
    expected[0] = WeaponType::MP5;
    expected[3] = WeaponType::AK12;
    EXPECT_EQ(types, expected);
    // The highest restored weapon counts, 7 over 4; the rejected 42 must not.
    EXPECT_EQ(board.GetMaxWeaponType(), WeaponType::AK12);
    EXPECT_TRUE(log.Contains("Saved cell 5CELL_PREF holds 42, which names no weapon; the cell stays empty."));
    // A save point would have written -1 under this key, as the tutorial weapon's test shows.
    EXPECT_FALSE(storage.HasKey("1CELL_PREF")) << "a restore writes nothing";
    EXPECT_FALSE(panel->IsPopupOpen());
    // Icons made while the screen is hidden sit at full size.
    EXPECT_EQ(board.Cells()[0]->CurrentIcon->LocalScale(), glm::vec3(1.0f));
}

TEST_F(MergeBoardTest, TheTutorialWeaponIsASavePointUnderEveryCellsKey) {
    Merger& board = Board();
    board.AddTutorialWeapon();
    // A second store on the same file finds a value only if it has reached the file, not just the
    // first store's memory.
    engine::KeyValueStore reader;
    ASSERT_TRUE(reader.Open(SavePath()).ok);
    for (std::size_t i = 0; i < board.Cells().size(); ++i) {
        // The default of -99 tells a missing key from a stored -1. The 0 in cell 0 is a weapon's
        // value, not an empty cell.
        EXPECT_EQ(reader.GetInt(MergeFieldSaver::CellKey(i), -99), i == 0 ? 0 : -1) << i;
    }
    EXPECT_EQ(MergeFieldSaver::CellKey(11), "11CELL_PREF");
}

// Paid and not counted, or counted with no weapon, is what a crash between separate commits left.
TEST_F(MergeBoardTest, APurchaseCommitsItsPriceCountAndWeaponInOneTransaction) {
    Board();
    box.coins = 25;
    box.boughtWeapons = 1;  // the second weapon costs 10
    std::vector<int> commits;
    // Subscribed after the board is built, so a commit made while building it would not be
    // counted.
    const engine::Subscription counting = storage.Committed().SubscribeScoped([&](int n) { commits.push_back(n); });
    panel->OnBuyButtonPressed.Raise();
    // Saving price, count and weapon separately would give three entries here.
    EXPECT_EQ(commits.size(), 1u);
    engine::KeyValueStore reader;
    ASSERT_TRUE(reader.Open(SavePath()).ok);
    // The price follows from the count before the purchase: one weapon bought means 10, which
    // leaves 15 of the 25 coins, and the count then rises to 2.
    EXPECT_EQ(reader.GetInt("coins", -99), 25 - 10);
    EXPECT_EQ(reader.GetInt("boughtWeapons", -99), 2);
    EXPECT_EQ(reader.GetInt("0CELL_PREF", -99), 0);
}

TEST_F(MergeBoardTest, ThePriceDimsTheBuyButtonUntilTheBalanceCoversIt) {
    Board();
    box.boughtWeapons = 7;  // the eighth weapon costs 140
    panel->Enable();
    EXPECT_EQ(panel->CostText()->text, "140");
    EXPECT_FLOAT_EQ(panel->BuyButtonGroup()->alpha, 0.4f);
    box.coins = 140;
    // Setting box.coins changes the record alone; this call brings the new balance to the panel. A
    // balance equal to the price is enough, 140 against 140.
    coins->UpdateUI(CoinsScreen::Merge);
    EXPECT_FLOAT_EQ(panel->BuyButtonGroup()->alpha, 1.0f);
    EXPECT_EQ(panel->Moneybar()->AmountText()->text, "140");
    // A full board says so, whatever the balance.
    for (std::size_t i = 0; i < merger->Cells().size(); ++i) {
        // One weapon for each cell, so the last one fills the board.
        merger->AddWeapon(WeaponType::Glock_17);
    }
    EXPECT_EQ(panel->CostText()->text, "FULL");
    EXPECT_FLOAT_EQ(panel->BuyButtonGroup()->alpha, 0.4f);
    merger->DestroyIcon(*merger->Cells()[4]);
    // One free cell brings the price back. It is still 140 because AddWeapon, unlike a purchase,
    // leaves the bought count at 7.
    merger->ResaveField();
    EXPECT_EQ(panel->CostText()->text, "140");
}

TEST_F(MergeBoardTest, CounterPopsInQuickSuccessionSettleAtFullSize) {
    Board();
    panel->Enable();
    MoneyBar& bar = *panel->Moneybar();
    for (int amount : {10, 20, 1250}) {
        bar.UpdateText(amount);
        // Two frames are too few for a pop to end, so the second and third start from a scale that
        // is off its rest size. A pop that took the scale it found as its rest size would leave
        // the counter at the wrong size for good.
        Frames(2);
    }
    EXPECT_NE(bar.AmountText()->GetNode().LocalScale(), glm::vec3(1.0f));
    Frames(8);
    EXPECT_EQ(bar.AmountText()->GetNode().LocalScale(), glm::vec3(1.0f));
}

TEST_F(MergeBoardTest, ThePopupShowsTheWeaponAndLetsGoOfTheBoardWhenClosed) {
    Board();
    panel->Enable();
    NewWeaponPanel& popup = *panel->Popup();
    // A copy, so the changed stats stay out of the shared weapon records.
    WeaponData uzi = *configs->WeaponsDataContainer->GetWeaponData(WeaponType::UZI);
    uzi.Damage = 12.5f;
    uzi.ShootingRate = 0.25f;
    popup.ActivatePanel(uzi, 0.0f);
    engine::Node& body = panel->GetNode();
    auto text = [&](const char* path) { return body.Find(path)->GetComponent<engine::Text>()->text; };
    EXPECT_EQ(text("NewWeaponPanel/Panel/WeaponID"), "Weapon 5");
    EXPECT_EQ(text("NewWeaponPanel/Panel/Stats/WeaponLevel"), "level\n5");
    EXPECT_EQ(text("NewWeaponPanel/Panel/Stats/WeaponDamage"), "12.5");
    // The speed is a converted figure: a shooting rate of 0.25 shows as 20.
    EXPECT_EQ(text("NewWeaponPanel/Panel/Stats/WeaponSpeed"), "20");
    EXPECT_TRUE(popup.IsBlocking());
    Frames(30);
    // A second reveal while open plays again with the new weapon.
    popup.ActivatePanel(*configs->WeaponsDataContainer->GetWeaponData(WeaponType::DEagle), 0.0f);
    EXPECT_EQ(text("NewWeaponPanel/Panel/WeaponID"), "Weapon 1");
    Frames(70);
    popup.DeactivatePanel();
    Frames(20);
    // Closing takes time, and the popup goes on blocking through it: still at 20 frames, no longer
    // at 32.
    EXPECT_TRUE(popup.IsBlocking());
    Frames(12);
    EXPECT_FALSE(popup.IsBlocking());
    EXPECT_FALSE(popup.IsOpen());
    // Passes if the touch blocker is gone or if it is merely inactive.
    EXPECT_FALSE(body.Find("NewWeaponPanel/Panel/PanelTouchBlocker") != nullptr &&
                 body.Find("NewWeaponPanel/Panel/PanelTouchBlocker")->ActiveSelf());
}

// A shotgun's damage is per pellet, so the count stands beside it, under a caption that says so; the
// next weapon without pellets takes the whole row back.
TEST_F(MergeBoardTest, ThePopupNamesTheWeaponAndCountsAShotgunsPellets) {
    Board();
    panel->Enable();
    NewWeaponPanel& popup = *panel->Popup();
    engine::Node& body = panel->GetNode();
    auto node = [&](const char* path) { return body.Find(std::string("NewWeaponPanel/Panel/") + path); };
    auto text = [&](const char* path) { return node(path)->GetComponent<engine::Text>()->text; };
    auto shown = [&](const char* path) { return node(path)->ActiveSelf(); };
    // A reference to the live rectangle, so later reads see the anchors the popup has set.
    const engine::RectTransform& damage = *node("Stats/WeaponDamage")->GetComponent<engine::RectTransform>();
    // Taken before the popup is first filled in, as the width to return to.
    const float fullRight = damage.AnchorMax().x;

    popup.ActivatePanel(*configs->WeaponsDataContainer->GetWeaponData(WeaponType::SawedGun), 0.0f);
    EXPECT_EQ(text("WeaponName"), "Sawed-off");
    EXPECT_EQ(text("Stats/WeaponDamage"), "7");
    EXPECT_EQ(text("Stats/WeaponPellets"), "\u00d76");
    EXPECT_TRUE(shown("Stats/WeaponPellets"));
    EXPECT_TRUE(shown("Stats/PelletDamageCaption"));
    EXPECT_FALSE(shown("Stats/DamageCaption"));
    // The damage text must end exactly where the pellet count begins, or the two would overlap or
    // leave a gap.
    EXPECT_EQ(damage.AnchorMax().x,
              node("Stats/WeaponPellets")->GetComponent<engine::RectTransform>()->AnchorMin().x);

    // The popup is not closed in between, so ActivatePanel itself has to undo the shotgun's
    // layout.
    popup.ActivatePanel(*configs->WeaponsDataContainer->GetWeaponData(WeaponType::DEagle), 0.0f);
    EXPECT_EQ(text("WeaponName"), "Desert Eagle");
    EXPECT_FALSE(shown("Stats/WeaponPellets"));
    EXPECT_FALSE(shown("Stats/PelletDamageCaption"));
    EXPECT_TRUE(shown("Stats/DamageCaption"));
    EXPECT_EQ(damage.AnchorMax().x, fullRight);
}

}  // namespace
}  // namespace Tarnwick
