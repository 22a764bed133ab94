/*
 * Checks how screen pixels become a size in UI units and when listeners hear of it. One test calls
 * the static size calculation directly; the other builds a canvas and a handler, changes the
 * screen size and runs frames, during which the handler recomputes and notifies. Canvas and screen
 * size have to be in place before the handler is added, because its width is checked at once.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "services/ResizeScreenHandler.h"
#include "support/GameTestFixture.h"

namespace Tarnwick {
namespace {

TEST(ResizeScreenHandlerSizeTest, TheUiSizeFollowsTheRootsActiveHeight) {
    struct Case {
        glm::ivec2 screen;
        float activeHeight;
        glm::vec2 size;
    };
    // Width is height times aspect, rounded up to a whole unit: 1792 * 1080 / 2340 = 827.08
    // becomes 828, while 1792 * 1440 / 2560 is exactly 1008.
    const Case cases[] = {
        {{1080, 2340}, 1792.0f, {828.0f, 1792.0f}},
        {{1440, 2560}, 1792.0f, {1008.0f, 1792.0f}},
        {{2340, 1080}, 1792.0f, {3883.0f, 1792.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResizeScreenHandler::UiSize(c.screen, c.activeHeight), c.size) << c.screen.x;
    }
}

class ResizeScreenHandlerTest : public zm::test::GameTestFixture {};

TEST_F(ResizeScreenHandlerTest, TheFirstFrameAndEveryChangeComputeAndNotify) {
    engine::Scene& scene = engine.Scenes().CreateScene("Boot", 0);
    // An overlay canvas that scales with the width: on a screen 1080 wide a unit is a pixel.
    engine::Node& root = scene.CreateNode("Root");
    root.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {1080.0f, 1920.0f};
    engine.GetInput().SetScreenSize({1080, 2340});
    ResizeScreenHandler& handler = scene.CreateNode("Game").AddComponent<ResizeScreenHandler>();
    // The test never assigns uiRoot: the handler finds the canvas as it is added. Until the first
    // frame it has a width but no scale.
    EXPECT_EQ(handler.uiRoot.Get(), &canvas);
    EXPECT_EQ(handler.Width(), 828.0f);
    EXPECT_EQ(handler.Scale(), 0.0f);

    std::vector<glm::vec3> events;
    handler.OnResizeEvent([&](glm::vec2 size, float scale) { events.emplace_back(size, scale); });
    Frames(1);
    Frames(1);
    ASSERT_EQ(events.size(), 1u);
    // The scale is 1080 over the 828 seen at creation, about 1.304. The second frame changed
    // nothing, so it raised no event.
    EXPECT_EQ(events[0], glm::vec3(1080.0f, 2340.0f, 1080.0f / 828.0f));

    engine.GetInput().SetScreenSize({2340, 1080});
    Frames(2);
    ASSERT_EQ(events.size(), 2u);
    // Turned: the root is 1080 / (2340 / 1080) = 498.5 units high.
    EXPECT_EQ(handler.Height(), 499.0f);
    // Rounding up can add a unit, hence the tolerance.
    EXPECT_NEAR(handler.Width(), 1080.0f, 1.0f);

    nlohmann::ordered_json state;
    engine.DumpSections().WriteTo(state);
    EXPECT_EQ(state["screen"]["width"], handler.Width());
    EXPECT_EQ(state["screen"]["scale"], handler.Scale());
    EXPECT_EQ(state["screen"]["pixels"], (nlohmann::ordered_json{2340, 1080}));
}

}  // namespace
}  // namespace Tarnwick
