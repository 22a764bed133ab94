/*
 * Checks that the fixture's Tap and Drag reach a component's Update as pointer states, frame by
 * frame. A watcher component in a scene records one line per update, and the tests compare the
 * whole list, so an extra or missing frame fails too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "support/GameTestFixture.h"

namespace Tarnwick {
namespace {

// Writes what the pointer did in each frame, as a game component sees it in Update.
class PointerWatcher : public engine::Component {
public:
    std::vector<std::string> frames;

protected:
    void Update() override {
        const engine::Input& input = GetEngine()->GetInput();
        std::string frame = fmt::format("{},{}", input.PointerPosition().x, input.PointerPosition().y);
        frame += input.GetPointerDown() ? " down" : "";
        frame += input.GetPointer() ? " held" : "";
        frame += input.GetPointerUp() ? " up" : "";
        frames.push_back(frame);
    }
};

class GameTestFixtureTest : public zm::test::GameTestFixture {
protected:
    PointerWatcher& Watch() {
        // The component is added before the scene takes the node over. Moving the unique_ptr does
        // not move the node, so the returned reference stays good.
        auto node = std::make_unique<engine::Node>("Watcher");
        PointerWatcher& watcher = node->AddComponent<PointerWatcher>();
        engine.Scenes().CreateScene("Test", 0).AddRoot(std::move(node));
        return watcher;
    }
};

TEST_F(GameTestFixtureTest, TapAndDragReachTheFramesAtTheirScreenPoints) {
    PointerWatcher& watcher = Watch();
    Tap({10.0f, 20.0f}, 2);
    // Two frames with the pointer held, then one more for the release, make three lines.
    EXPECT_EQ(watcher.frames, (std::vector<std::string>{"10,20 down held", "10,20 held", "10,20 up"}));

    watcher.frames.clear();
    Drag({0.0f, 0.0f}, {100.0f, 50.0f}, 2);
    // Two steps of (50, 25) follow the press, and the release gets a frame of its own at the end
    // point.
    EXPECT_EQ(watcher.frames,
              (std::vector<std::string>{"0,0 down held", "50,25 held", "100,50 held", "100,50 up"}));
}

}  // namespace
}  // namespace Tarnwick
