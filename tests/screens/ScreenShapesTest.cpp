// Every screen of the game on every phone and tablet shape: each panel of the screen root is shown
// in turn (whatever panels it holds, so panels added later are walked too), then the lobby's
// settings, the merge screen's popup and the curtain, and the interface as the state dump's "ui" section lays it out must fit:
// every button and text inside the screen, no two buttons on top of each other, and a tap at each
// button's centre clicking that button, unless a popup's blocker covers it.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>

#include "core/Game.h"
#include "core/GlobalStateMachine.h"
#include "engine/content/EnumNames.h"
#include "data/GameConfigs.h"
#include "data/WeaponsDataContainer.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiDump.h"
#include "merge/MergePanel.h"
#include "merge/NewWeaponPanel.h"
#include "screens/Curtain.h"
#include "screens/LobbyPanel.h"
#include "screens/UIRootCanvas.h"
#include "support/BootedGameFixture.h"

namespace zm::test {
namespace {

using namespace Tarnwick;
using Json = nlohmann::ordered_json;

struct Rectangle {
    float x, y, width, height;
};

Rectangle RectOf(const Json& entry) {
    const Json& r = entry["rect"];
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

bool Inside(const Rectangle& r, const glm::ivec2& screen) {
    constexpr float kSlack = 0.5f;  // rounding of the dump's tenths
    return r.x >= -kSlack && r.y >= -kSlack && r.x + r.width <= static_cast<float>(screen.x) + kSlack &&
           r.y + r.height <= static_cast<float>(screen.y) + kSlack;
}

bool Overlap(const Rectangle& a, const Rectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace
}  // namespace zm::test

namespace glm {
void PrintTo(const ivec2& size, std::ostream* stream) {
    *stream << size.x << "x" << size.y;
}
}  // namespace glm

namespace zm::test {
namespace {

class ScreenShapesTest : public BootedGameFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        BootedGameFixture::SetUp();
        storage.SetInt("isPassedTutorial", 1);
        storage.SetInt("coins", 5000);
        for (int cell = 0; cell < 12; ++cell) {
            storage.SetInt(fmt::format("{}CELL_PREF", cell), cell % 3 == 0 ? -1 : cell);
        }
        engine.GetInput().SetScreenSize(GetParam());
    }

    static int Seconds(float seconds) { return static_cast<int>(seconds / kFrame) + 1; }

    Json Ui() { return engine::UiDump::Build(engine.Scenes(), engine.UiEvents(), GetParam()); }

    // Everything on the screen fits; with a `modal` path, a button outside it is kept from the finger
    // and every one inside takes it; without, every button takes it.
    void ExpectFits(const std::string& shown, const std::string& modal = "") {
        SCOPED_TRACE(shown);
        const Json ui = Ui();
        const glm::ivec2 screen = GetParam();
        EXPECT_FALSE(ui["buttons"].empty() && ui["texts"].empty()) << "nothing on the screen";
        for (const Json& button : ui["buttons"]) {
            const std::string path = button["path"];
            EXPECT_TRUE(Inside(RectOf(button), screen)) << path << " at " << button["rect"];
            const bool underPopup = !modal.empty() && path.rfind(modal, 0) != 0;
            if (underPopup) {
                EXPECT_FALSE(button["tapReaches"].get<bool>()) << path << " takes taps through the popup";
                continue;
            }
            EXPECT_TRUE(button["tapReaches"].get<bool>()) << path << ": a tap clicks " << button["tapClicks"];
            for (const Json& other : ui["buttons"]) {
                if (other["path"] != button["path"] && other["path"].get<std::string>().rfind(modal, 0) == 0) {
                    EXPECT_FALSE(Overlap(RectOf(button), RectOf(other))) << path << " and " << other["path"];
                }
            }
        }
        for (const Json& text : ui["texts"]) {
            EXPECT_TRUE(Inside(RectOf(text), screen)) << text["path"] << " \"" << text["text"].get<std::string>()
                                                      << "\" at " << text["rect"];
        }
    }
};

TEST_P(ScreenShapesTest, EveryPanelFitsAndEveryButtonTakesItsTap) {
    Game& game = Boot();
    // The curtain covers the whole screen while the first level loads.
    Frames(2);
    const Curtain* curtain = game.GetSM()->StatesData().Curtain.Get();
    ASSERT_NE(curtain, nullptr);
    const auto* cover = curtain->GetNode().GetComponentInChildren<engine::RectTransform>(true);
    ASSERT_NE(cover, nullptr);
    const engine::ScreenRect covered = engine::ScreenRect::Of(*cover);
    EXPECT_LE(covered.rect.x, 0.5f);
    EXPECT_LE(covered.rect.y, 0.5f);
    EXPECT_GE(covered.rect.x + covered.rect.width, static_cast<float>(GetParam().x) - 0.5f);
    EXPECT_GE(covered.rect.y + covered.rect.height, static_cast<float>(GetParam().y) - 0.5f);

    ASSERT_TRUE(RunUntil("LobbyState"));
    Frames(Seconds(1.2f));  // the curtain's fade
    UIRootCanvas& root = *game.GetUIRoot();
    for (const UIRootCanvas::PanelData& data : root.Panels()) {
        root.DeactivatePanels();
        data.Panel->Enable();
        Frames(Seconds(1.0f));  // entry animations
        ExpectFits(std::string(data.Panel->TypeName()));
    }

    root.DeactivatePanels();
    LobbyPanel& lobby = root.GetPanel<LobbyPanel>();
    lobby.Enable();
    lobby.OpenSettings();
    Frames(Seconds(1.0f));
    ExpectFits("the settings", "UIRootCanvas/LobbyPanel/SettingsPanel/");
    lobby.CloseSettings();

    root.DeactivatePanels();
    MergePanel& merge = root.GetPanel<MergePanel>();
    merge.Enable();
    Frames(Seconds(1.0f));
    const WeaponsDataContainer& weapons = *game.gameConfigs->WeaponsDataContainer;
    for (const WeaponType type : {WeaponType::SawedGun, WeaponType::M200}) {
        merge.Popup()->ActivatePanel(*weapons.GetWeaponData(type), 0.0f);
        Frames(Seconds(1.2f));  // the popup's opening
        ExpectFits(fmt::format("the popup for {}", engine::NameOf(type)),
                   "UIRootCanvas/MergePanel/NewWeaponPanel/");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(1080, 2340),
                                           glm::ivec2(1440, 3200), glm::ivec2(768, 1024)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& shape) {
                             return fmt::format("{}x{}", shape.param.x, shape.param.y);
                         });

}  // namespace
}  // namespace zm::test
