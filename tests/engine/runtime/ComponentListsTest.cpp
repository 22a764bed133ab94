// The engine keeps its ordered component lists between frames; these check that a steady scene
// is not walked again and that every change to the hierarchy, activation or components still
// shows in the very next walk, with the lifecycle rules of a frame unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Probe : public Component {
public:
    Probe(std::vector<std::string>& calls, std::string tag, int order = 0)
        : _calls(calls), _tag(std::move(tag)), _order(order) {}
    int ExecutionOrder() const override { return _order; }

    // Runs once, in the probe's next Update.
    std::function<void()> onUpdate;

protected:
    void Start() override { _calls.push_back(_tag + ".Start"); }
    void Update() override {
        _calls.push_back(_tag + ".Update");
        if (auto action = std::exchange(onUpdate, nullptr)) {
            action();
        }
    }
    void LateUpdate() override { _calls.push_back(_tag + ".LateUpdate"); }
    void OnDestroy() override { _calls.push_back(_tag + ".OnDestroy"); }

private:
    std::vector<std::string>& _calls;
    std::string _tag;
    int _order;
};

// Roots A (with child A1), B, C and an inactive D, each with a probe of its name; a second scene
// follows.
struct World {
    Node& Add(Node& node) {
        probes.push_back(&node.AddComponent<Probe>(calls, node.Name()));
        return node;
    }
    static Node& Inactive(Node& node) {
        node.SetActive(false);
        return node;
    }

    std::vector<std::string> RunFrame() {
        calls.clear();
        engine.RunFrame(kFrame);
        return calls;
    }

    // The tags of the Update calls of one frame, in call order.
    std::vector<std::string> Updates() {
        std::vector<std::string> updates;
        for (const std::string& call : RunFrame()) {
            if (call.ends_with(".Update")) {
                updates.push_back(call.substr(0, call.size() - 7));
            }
        }
        return updates;
    }

    std::vector<std::string> calls;
    std::vector<Probe*> probes;
    Engine engine;
    Scene& level = engine.Scenes().CreateScene("Level", 1);
    Node& a = Add(level.CreateNode("A"));
    Node& a1 = Add(a.CreateChild("A1"));
    Node& b = Add(level.CreateNode("B"));
    Node& c = Add(level.CreateNode("C"));
    Node& d = Inactive(Add(level.CreateNode("D")));
    Scene& overlay = engine.Scenes().CreateScene("Overlay", 2);
};

using Tags = std::vector<std::string>;

TEST(ComponentListsTest, SteadyFramesWalkTheSceneOnce) {
    World world;
    world.RunFrame();
    const std::size_t collected = world.engine.CollectionCount();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(world.Updates(), (Tags{"A", "A1", "B", "C"}));
    }
    EXPECT_EQ(world.engine.CollectionCount(), collected);

    world.c.SetActive(false);
    world.RunFrame();
    EXPECT_GT(world.engine.CollectionCount(), collected);
}

TEST(ComponentListsTest, EveryChangeShowsInTheNextFrame) {
    struct Case {
        const char* change;
        void (*apply)(World&);
        Tags updates;
    };
    const Case cases[] = {
        {"root moved first", [](World& w) { w.c.SetSiblingIndex(0); }, {"C", "A", "A1", "B"}},
        {"child moved to the root", [](World& w) { w.a1.SetParent(nullptr); }, {"A", "B", "C", "A1"}},
        {"root moved under another", [](World& w) { w.c.SetParent(&w.a); }, {"A", "A1", "C", "B"}},
        {"root moved to a later scene",
         [](World& w) { w.engine.Scenes().MoveNodeToScene(w.a, w.overlay); },
         {"B", "C", "A", "A1"}},
        {"node activated", [](World& w) { w.d.SetActive(true); }, {"A", "A1", "B", "C", "D"}},
        {"parent deactivated", [](World& w) { w.a.SetActive(false); }, {"B", "C"}},
        {"component disabled", [](World& w) { w.probes[2]->SetEnabled(false); }, {"A", "A1", "C"}},
        {"component added", [](World& w) { w.Add(w.b); }, {"A", "A1", "B", "B", "C"}},
        {"component added that runs early",
         [](World& w) { w.c.AddComponent<Probe>(w.calls, "Early", -10); },
         {"Early", "A", "A1", "B", "C"}},
        {"node added", [](World& w) { w.Add(w.b.CreateChild("B1")); }, {"A", "A1", "B", "B1", "C"}},
        {"node added to the later scene",
         [](World& w) { w.Add(w.overlay.CreateNode("O")); },
         {"A", "A1", "B", "C", "O"}},
        {"template copied in",
         [](World& w) {
             Node copy("T");
             w.Add(copy);
             w.engine.Scenes().Instantiate(copy, &w.a);
         },
         {"A", "A1", "T", "B", "C"}},
        {"child destroyed", [](World& w) { w.a1.Destroy(); }, {"A", "B", "C"}},
        {"component destroyed", [](World& w) { w.probes[0]->Destroy(); }, {"A1", "B", "C"}},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.change);
        World world;
        world.RunFrame();
        change.apply(world);
        // A destroyed object is released at the end of this frame; the next one shows what is left.
        world.RunFrame();
        EXPECT_EQ(world.Updates(), change.updates);
    }
}

TEST(ComponentListsTest, ChangesDuringAFrameKeepTheFrameRules) {
    World world;
    world.RunFrame();
    // B's Update adds a probe to A, switches D on and destroys C, which comes after B.
    world.probes[2]->onUpdate = [&] {
        world.a.AddComponent<Probe>(world.calls, "New");
        world.d.SetActive(true);
        world.c.Destroy();
    };
    // What appeared during Update waits for the next frame's Start; C is skipped at once.
    EXPECT_EQ(world.RunFrame(), (Tags{"A.Update", "A1.Update", "B.Update", "A.LateUpdate", "A1.LateUpdate",
                                      "B.LateUpdate", "C.OnDestroy"}));
    EXPECT_EQ(world.RunFrame(),
              (Tags{"New.Start", "D.Start", "A.Update", "New.Update", "A1.Update", "B.Update", "D.Update",
                    "A.LateUpdate", "New.LateUpdate", "A1.LateUpdate", "B.LateUpdate", "D.LateUpdate"}));
}

// The frame's walks visit only components whose type has a body for the call: whether it overrides
// it publicly, privately or through a base of its own, and in a template copy as in the original.
class Logger : public Component {
public:
    explicit Logger(std::vector<std::string>* calls = nullptr) : log(calls) {}
    std::vector<std::string>* log;

protected:
    void Say(const char* call) const { log->push_back(std::string(GetNode().Name()) + "." + call); }
};
class FixedOnly : public Logger {
public:
    using Logger::Logger;
    void FixedUpdate() override { Say("FixedUpdate"); }
};
class PrivateLate : public Logger {
public:
    using Logger::Logger;

private:
    void LateUpdate() override { Say("LateUpdate"); }
};
class UpdatingBase : public Logger {
public:
    using Logger::Logger;

protected:
    void Update() override { Say("Update"); }
};
class InheritsUpdate : public UpdatingBase {
public:
    using UpdatingBase::UpdatingBase;
};

TEST(ComponentListsTest, EachCallReachesTheTypesThatHaveIt) {
    std::vector<std::string> calls;
    Engine engine;
    Scene& level = engine.Scenes().CreateScene("Level", 1);
    level.CreateNode("Idle").AddComponent<Logger>(&calls);
    level.CreateNode("Fixed").AddComponent<FixedOnly>(&calls);
    level.CreateNode("Late").AddComponent<PrivateLate>(&calls);
    Node& inherited = level.CreateNode("Inherited");
    inherited.AddComponent<InheritsUpdate>(&calls);
    std::unique_ptr<Node> copy = inherited.CloneTree();
    copy->SetName("Copy");
    level.AddRoot(std::move(copy));

    // One fixed step a frame; the first frame starts them all, the second shows every call.
    engine.GetTime().SetFixedDeltaTime(0.02f);
    engine.RunFrame(0.02f);
    calls.clear();
    engine.RunFrame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Fixed.FixedUpdate", "Inherited.Update", "Copy.Update",
                                               "Late.LateUpdate"}));
}

}  // namespace
}  // namespace engine
